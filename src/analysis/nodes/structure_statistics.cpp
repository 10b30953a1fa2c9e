/*
 * Reduces a picture to two float images made from its grey luma: a 256-bin histogram and an
 * edge-preserving smooth base. The node fetches a reduced picture, converts it to luma once and
 * hands that to both builders. Each packs its results into three channels, which are stored in the
 * node result under separate keys.
 */
#include "core/analysis/structure_statistics.h"

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int workingSide = 384;
constexpr int histogramWidth = 256;
/// As a fraction of the shorter side.
constexpr double baseSigma = 0.016;
/// Luma differences well above this count as edges.
constexpr double edgeContrast = 0.09;

cv::Mat merged(const cv::Mat& red, const cv::Mat& green, const cv::Mat& blue) {
    cv::Mat all;
    cv::merge(std::vector{red, green, blue}, all);
    return all;
}

cv::Mat histogramOf(const cv::Mat1b& luma) {
    cv::Mat1f density(1, histogramWidth, 0.0F);
    for (const std::uint8_t grey : luma) density(grey) += 1;
    // Scaled so that the bins average 1: an evenly spread luma gives 1 everywhere, whatever the
    // picture's size.
    density *= double(histogramWidth) / double(luma.total());
    // Dividing by the bin count first makes the running sum end at 1.
    cv::Mat1f cumulative = density / histogramWidth;
    for (int i = 1; i < histogramWidth; ++i) cumulative(i) += cumulative(i - 1);
    return merged(density, cumulative, cv::Mat1f::zeros(density.size()));
}

// He and Sun, "Fast Guided Filter", 2015, with the luma as its own guide.
cv::Mat baseOf(const cv::Mat1b& luma) {
    // The floor takes over when the shorter side is under about 31 pixels.
    const double sigma = std::max(baseSigma * std::min(luma.cols, luma.rows), 0.5);
    const auto mean = [&](const cv::Mat& field) {
        cv::Mat blurred;
        cv::GaussianBlur(field, blurred, {}, sigma, sigma, cv::BORDER_REPLICATE);
        return blurred;
    };
    cv::Mat centred;
    // Values centred on zero lose less float precision when the squares are subtracted below.
    luma.convertTo(centred, CV_32F, 1.0 / 255, -0.5);
    const cv::Mat average = mean(centred);
    // Rounding can push a flat area slightly below zero, hence the clamp.
    const cv::Mat variance = cv::max(mean(centred.mul(centred)) - average.mul(average), 0);
    // Near 0 in flat areas, near 1 across strong edges; a deviation of 0.09 gives exactly one
    // half.
    const cv::Mat localSlope = variance / (variance + edgeContrast * edgeContrast);
    const cv::Mat slope = mean(localSlope);
    const cv::Mat offset = mean(average.mul(1 - localSlope));
    // Slope and offset apply to luma minus 0.5, so only the third channel has the 0.5 added back.
    return merged(slope, offset, slope.mul(centred) + offset + 0.5);
}

class StructureNode final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        cv::Mat1b luma;
        cv::cvtColor(viewOf(*input.analyzer.reducedPicture(workingSide)), luma, cv::COLOR_RGBA2GRAY);
        NodeResult result;
        result.info.set(StructureStatistics::histogramKey, imageOf(histogramOf(luma)));
        result.info.set(StructureStatistics::baseKey, imageOf(baseOf(luma)));
        return result;
    }
};

}  // namespace

std::unique_ptr<Node> structure_statistics() {
    return std::make_unique<StructureNode>();
}

}  // namespace zelvo::nodes
