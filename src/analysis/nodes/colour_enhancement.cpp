#include <numeric>

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"
#include "core/passes.h"

namespace zelvo::nodes {
namespace {

constexpr int workingSide = 256;
constexpr int levels = 256;

// Lumas and saturations are from 0 to 1.
constexpr float clippedShare = 0.004F;
constexpr float maxBlackPoint = 0.16F;
constexpr float minWhitePoint = 0.72F;
constexpr float pleasingMedian = 0.48F;
constexpr float equalisedShare = 0.3F;
constexpr float pleasingSaturation = 0.45F;

/// The share of pixels at or below each level.
cv::Mat1f cumulated(const cv::Mat1f& histogram) {
    cv::Mat1f sums(histogram.size());
    std::partial_sum(histogram.begin(), histogram.end(), sums.begin());
    return sums / sums(levels - 1);
}

float quantileOf(const cv::Mat1f& cumulative, float share) {
    return float(std::lower_bound(cumulative.begin(), cumulative.end(), share) - cumulative.begin()) / (levels - 1);
}

/// Stretches the lumas over the range, moves their median part of the way to the middle, and gives crowded ones more
/// room (Pizer et al., "Adaptive Histogram Equalization and Its Variations", 1987, for the limit on that).
class ToneCurve {
public:
    explicit ToneCurve(const cv::Mat1b& luma) {
        cv::Mat1f histogram(1, levels, 0.0F);
        for (const std::uint8_t grey : luma) histogram(grey) += float(levels) / float(luma.total());
        const cv::Mat1f cumulative = cumulated(histogram);
        black_ = std::min(0.9F * quantileOf(cumulative, clippedShare), maxBlackPoint);
        white_ = std::max(std::lerp(quantileOf(cumulative, 1 - clippedShare), 1.0F, 0.15F), minWhitePoint);
        const float median = std::clamp(stretched(quantileOf(cumulative, 0.5F)), 0.05F, 0.95F);
        gamma_ = std::clamp(std::pow(std::log(pleasingMedian) / std::log(median), 0.4F), 0.75F, 1.1F);

        cv::GaussianBlur(histogram, histogram, {0, 1}, levels / 16.0);
        equalised_ = cumulated(cv::min(histogram, 2));
    }

    float operator()(float luma) const {
        const float level = std::clamp(luma, 0.0F, 1.0F) * (levels - 1);
        const int below = std::min(static_cast<int>(level), levels - 2);
        const float equalised = std::lerp(equalised_(below), equalised_(below + 1), level - float(below));
        // Lifting the deepest shadows would only show their noise.
        const float share = equalisedShare * glm::smoothstep(0.0F, 0.3F, stretched(luma));
        return std::lerp(std::pow(stretched(luma), gamma_), equalised, share);
    }

private:
    [[nodiscard]] float stretched(float luma) const {
        return std::clamp((luma - black_) / (white_ - black_), 0.0F, 1.0F);
    }

    float black_ = 0, white_ = 1, gamma_ = 1;
    cv::Mat1f equalised_;
};

/// How much colour to add, which is the more the duller the picture is.
float vibranceFor(const cv::Mat& pixels) {
    cv::Mat hsv;
    cv::cvtColor(pixels, hsv, cv::COLOR_RGB2HSV);
    const auto saturation = float(cv::mean(hsv)[1] / 255);
    return std::clamp(0.25F + pleasingSaturation - saturation, 0.2F, 0.55F);
}

/// Vivid colours gain less, and so do those of skin. No channel clips.
glm::vec3 enhanced(glm::vec3 colour, const ToneCurve& curve, float vibrance) {
    const float grey = glm::dot(colour, {0.299F, 0.587F, 0.114F});
    const float wanted = curve(grey);
    const glm::vec3 chroma = colour - grey;
    const float above = std::max({chroma.r, chroma.g, chroma.b, 1e-4F});
    const float below = -std::min({chroma.r, chroma.g, chroma.b, -1e-4F});
    const float warmth = glm::smoothstep(0.3F, 0.9F, (colour.r - colour.b) / (above + below));
    const float gain =
        std::sqrt((wanted + 0.1F) / (grey + 0.1F)) + vibrance * (1 - 0.7F * warmth) * std::max(1 - above - below, 0.0F);
    return wanted + chroma * std::min({gain, (1 - wanted) / above, wanted / below});
}

/// Gives "general_lens", a colour cube that improves the picture's tone and colour, and an "errorCode" of 1 for
/// success.
class ColourEnhancement final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        const ImagePtr picture = input.analyzer.reducedPicture(workingSide);
        cv::Mat1b luma;
        cv::cvtColor(viewOf(*picture), luma, cv::COLOR_RGBA2GRAY);
        const ToneCurve curve(luma);
        const float vibrance = vibranceFor(viewOf(*picture));

        constexpr int side = colourCubeLevels;
        cv::Mat3f cube(side, side * side);
        for (int y = 0; y < cube.rows; ++y) {
            for (int x = 0; x < cube.cols; ++x) {
                const glm::vec3 colour = glm::vec3(glm::ivec3(x % side, y, x / side)) / float(side - 1);
                const glm::vec3 change = enhanced(colour, curve, vibrance) - colour;
                cube(y, x) = {change.r, change.g, change.b};
            }
        }
        return NodeResult{{{"errorCode", 1}, {"general_lens", makeTexture(imageOf(cube))}}};
    }
};

}  // namespace

std::unique_ptr<Node> colour_enhancement() {
    return std::make_unique<ColourEnhancement>();
}

}  // namespace zelvo::nodes
