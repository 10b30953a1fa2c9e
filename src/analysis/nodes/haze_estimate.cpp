// Measures the haze of a picture with He, Sun and Tang's dark channel prior, "Single Image Haze Removal Using Dark
// Channel Prior", 2009, at a small size, with the transmission refined by their guided filter, "Guided Image
// Filtering", 2010. Also gives the tone curve that opens the dehazed picture's range, and the skin to spare.

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int workingSide = 256;
/// Of the working size.
constexpr int darkWindow = 9;
constexpr int guideRadius = 12;
constexpr double guideSmoothness = 1e-3;
/// How much of the haze the prior takes for haze: a little is kept, or distant things look pasted on.
constexpr double hazeKept = 0.05;
constexpr float leastTransmission = 0.1F;
/// The share of the haziest pixels whose colour is taken for the light of the haze.
constexpr double airLightShare = 0.002;
/// The tone curve's ends: the darkest and lightest shares that it lets clip.
constexpr double clippedShare = 0.005;
/// A picture whose dark channel averages this much is as hazy as pictures get.
constexpr double haziest = 0.45;
/// A range narrower than this calls for the tone curve's full weight.
constexpr double narrowRange = 0.5;
/// How much of the effect is kept on skin, with and without a face.
constexpr double skinSparedWithFace = 0.7;
constexpr double skinSparedWithout = 0.3;

cv::Mat1f darkChannelOf(const cv::Mat3f& picture) {
    std::vector<cv::Mat1f> channels;
    cv::split(picture, channels);
    cv::Mat1f darkest = cv::min(cv::min(channels[0], channels[1]), channels[2]);
    cv::erode(darkest, darkest, cv::getStructuringElement(cv::MORPH_RECT, {darkWindow, darkWindow}));
    return darkest;
}

/// The mean colour of the haziest pixels; the brightest of them would be a lamp or the sun.
cv::Vec3f airLightOf(const cv::Mat3f& picture, const cv::Mat1f& dark) {
    std::vector<float> values(dark.begin(), dark.end());
    const auto count = std::max<std::size_t>(1, static_cast<std::size_t>(airLightShare * double(values.size())));
    std::nth_element(values.begin(), values.end() - static_cast<std::ptrdiff_t>(count), values.end());
    const float threshold = *(values.end() - static_cast<std::ptrdiff_t>(count));
    const cv::Scalar mean = cv::mean(picture, dark >= threshold);
    return {std::max(float(mean[0]), 0.3F), std::max(float(mean[1]), 0.3F), std::max(float(mean[2]), 0.3F)};
}

/// Where a share of the values lies, in 256 steps.
double percentile(const cv::Mat1b& values, double share) {
    std::array<int, 256> histogram{};
    for (const std::uint8_t value : values) ++histogram[value];
    const double wanted = share * double(values.total());
    double seen = 0;
    for (std::size_t level = 0; level < histogram.size(); ++level) {
        seen += histogram[level];
        if (seen >= wanted) return double(level) / 255;
    }
    return 1;
}

/// Stretches the dehazed range between its clipped ends, easing in and out so that nothing clips hard.
ImagePtr toneCurveOf(double low, double high) {
    cv::Mat1b curve(1, 256);
    for (int level = 0; level < 256; ++level) {
        const double stretched = std::clamp((level / 255.0 - low) / std::max(high - low, 0.05), 0.0, 1.0);
        const double eased = stretched * stretched * (3 - 2 * stretched);
        curve(level) = cv::saturate_cast<std::uint8_t>(255 * std::lerp(stretched, eased, 0.3));
    }
    return imageOf(curve);
}

/// Gives the images "transmission" (the light of the haze as colour, the transmission as alpha), "curves" (256 x 1)
/// and "skin_mask", and the numbers "strength" (how hazy, from 0 to 1), "human" (1 with a face), "tv" (the tone
/// curve's weight) and "alpha_skin" (how much of the effect skin is spared).
class HazeEstimate final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        cv::Mat3f picture;
        cv::Mat small;
        cv::cvtColor(viewOf(*input.analyzer.reducedPicture(workingSide)), small, cv::COLOR_RGBA2RGB);
        small.convertTo(picture, CV_32F, 1.0 / 255);

        const cv::Mat1f dark = darkChannelOf(picture);
        const cv::Vec3f air = airLightOf(picture, dark);
        cv::Mat3f normalised;
        cv::divide(picture, cv::Scalar(air[0], air[1], air[2]), normalised);
        cv::Mat1f transmission = 1 - (1 - hazeKept) * darkChannelOf(normalised);
        cv::Mat1f grey;
        cv::cvtColor(picture, grey, cv::COLOR_RGB2GRAY);
        transmission = cv::max(guidedFilter(grey, transmission, guideRadius, guideSmoothness), leastTransmission);
        cv::min(transmission, 1.0, transmission);

        // The range that the curve opens is the dehazed picture's, not the hazy one's.
        cv::Mat3f dehazed;
        std::vector<cv::Mat1f> transmitted(3, transmission);
        cv::Mat3f spread;
        cv::merge(transmitted, spread);
        cv::divide(picture - cv::Scalar(air[0], air[1], air[2]), spread, dehazed);
        dehazed += cv::Scalar(air[0], air[1], air[2]);
        cv::Mat1f dehazedGrey;
        cv::cvtColor(cv::max(cv::min(dehazed, 1.0), 0.0), dehazedGrey, cv::COLOR_RGB2GRAY);
        cv::Mat1b levels;
        dehazedGrey.convertTo(levels, CV_8U, 255);
        const double low = percentile(levels, clippedShare);
        const double high = percentile(levels, 1 - clippedShare);

        std::vector<cv::Mat1f> layers{cv::Mat1f(transmission.size(), air[0]), cv::Mat1f(transmission.size(), air[1]),
                                      cv::Mat1f(transmission.size(), air[2]), transmission};
        cv::Mat4f hazeMap;
        cv::merge(layers, hazeMap);
        cv::Mat4b hazeBytes;
        hazeMap.convertTo(hazeBytes, CV_8U, 255);

        const bool human = !input.analyzer.faces()->empty();
        const double haze = std::clamp(cv::mean(dark)[0] / haziest, 0.0, 1.0);
        return NodeResult{{{"transmission", imageOf(hazeBytes)},
                           {"curves", toneCurveOf(low, high)},
                           // A copy of its own, which goes with the package's result instead of outliving it.
                           {"skin_mask", ImagePtr(std::make_shared<AlgorithmImage>(*input.analyzer.skinMask()))},
                           {"strength", haze},
                           {"human", human ? 1.0 : 0.0},
                           {"tv", std::clamp((1 - (high - low)) / narrowRange, 0.0, 1.0)},
                           {"alpha_skin", human ? skinSparedWithFace : skinSparedWithout}}};
    }
};

}  // namespace

std::unique_ptr<Node> haze_estimate() {
    return std::make_unique<HazeEstimate>();
}

}  // namespace zelvo::nodes
