#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int workingSide = 256;
/// How far from grey a pixel may lie to count as neutral, as a distance of chromaticities of encoded values, in each
/// round. A cast moves the greys away from grey, so the first round looks wide and the later ones look closer at what
/// it found.
constexpr std::array<double, 4> neutralReach{0.16, 0.1, 0.06, 0.04};
/// In linear light: darker pixels are mostly noise, and brighter ones may have clipped in some channel.
constexpr double darkest = 0.02;
constexpr double brightest = 0.92;
/// Below this share of neutral pixels the picture has too few to judge by, and the correction fades out.
constexpr double leastNeutralShare = 0.002;
constexpr double trustedNeutralShare = 0.02;
constexpr double strongestGain = 2;
/// Of the candidates, those count whose light is at least this share of the light that only a few exceed.
constexpr double lightQuantile = 0.9;
constexpr double lightShareOfHigh = 0.5;
/// A face box that covers this share of the picture makes a close portrait.
constexpr double closeFaceShare = 0.08;

/// Rec. 709 weights, for linear light.
const cv::Vec3d lumaWeights{0.2126, 0.7152, 0.0722};

cv::Mat3f linearOf(const cv::Mat& rgba) {
    cv::Mat rgb;
    cv::cvtColor(rgba, rgb, cv::COLOR_RGBA2RGB);
    cv::Mat3f light;
    rgb.convertTo(light, CV_32F, 1.0 / 255);
    for (cv::Vec3f& pixel : light) {
        for (float& channel : pixel.val) channel = lightOf(channel);
    }
    return light;
}

/// Chromaticities of encoded values are closer to what the eye sees than those of light.
cv::Vec3d encodedOf(const cv::Vec3d& light) {
    cv::Vec3d encoded;
    for (int channel = 0; channel < 3; ++channel) {
        const double value = std::clamp(light[channel], 0.0, 1.0);
        encoded[channel] = value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
    }
    return encoded;
}

struct Estimate {
    cv::Vec3d gains{1, 1, 1};
    double neutralShare = 0;
};

/// The gains that turn the mean of the pixels which look neutral under `gains` grey, keeping its luma.
Estimate refined(const cv::Mat3f& light, const cv::Vec3d& gains, double reach) {
    struct Candidate {
        cv::Vec3d original;
        double light;
        double closeness;
    };
    std::vector<Candidate> candidates;
    for (const cv::Vec3f& pixel : light) {
        const cv::Vec3d original(pixel);
        if (std::max({original[0], original[1], original[2]}) > brightest) continue;
        const cv::Vec3d corrected = original.mul(gains);
        const double luma = corrected.dot(lumaWeights);
        if (luma < darkest) continue;
        const cv::Vec3d encoded = encodedOf(corrected);
        const cv::Vec3d chromaticity = encoded / (encoded[0] + encoded[1] + encoded[2]) - cv::Vec3d::all(1.0 / 3);
        const double away = std::sqrt(chromaticity.dot(chromaticity));
        if (away < reach) candidates.push_back({original, luma, 1 - away / reach});
    }
    if (candidates.empty()) return {gains, 0};

    // Light greys tell most: a darker one that looks grey is as often a muted colour, such as wood or skin in shade,
    // and a picture full of those would otherwise be pulled away from its own warmth or coolness.
    std::vector<double> lights(candidates.size());
    std::ranges::transform(candidates, lights.begin(), &Candidate::light);
    const auto high = lights.begin() + std::ptrdiff_t(double(lights.size() - 1) * lightQuantile);
    std::ranges::nth_element(lights, high);
    const double least = lightShareOfHigh * *high;

    cv::Vec3d sum;
    double weights = 0;
    std::size_t count = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.light < least) continue;
        sum += candidate.closeness * candidate.original;
        weights += candidate.closeness;
        ++count;
    }
    const cv::Vec3d mean = sum / weights;
    const double grey = mean.dot(lumaWeights);
    cv::Vec3d found;
    for (int channel = 0; channel < 3; ++channel)
        found[channel] = std::clamp(grey / std::max(mean[channel], 1e-6), 1 / strongestGain, strongestGain);
    return {found, double(count) / double(light.total())};
}

int skinAdjustTypeOf(const FaceList& faces) {
    double largest = 0;
    for (const FaceRecords& face : faces)
        largest = std::max(largest, double(face.base.faceBox.width) * double(face.base.faceBox.height));
    return largest == 0 ? 0 : largest < closeFaceShare ? 1 : 2;
}

/// Gives the gains for red, green and blue that make the picture's near-neutral areas grey, in linear light, and
/// "skinAdjustType": 0 without a face, 1 with faces, 2 for a close portrait.
class WhiteBalanceGains final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        const cv::Mat3f light = linearOf(viewOf(*input.analyzer.reducedPicture(workingSide)));
        Estimate estimate;
        for (const double reach : neutralReach) estimate = refined(light, estimate.gains, reach);
        const double trust = std::clamp(
            (estimate.neutralShare - leastNeutralShare) / (trustedNeutralShare - leastNeutralShare), 0.0, 1.0);
        const cv::Vec3d gains = cv::Vec3d::all(1 - trust) + trust * estimate.gains;
        return NodeResult{{{"rGain", gains[0]},
                           {"gGain", gains[1]},
                           {"bGain", gains[2]},
                           {"skinAdjustType", skinAdjustTypeOf(*input.analyzer.faces())}}};
    }
};

}  // namespace

std::unique_ptr<Node> white_balance_gains() {
    return std::make_unique<WhiteBalanceGains>();
}

}  // namespace zelvo::nodes
