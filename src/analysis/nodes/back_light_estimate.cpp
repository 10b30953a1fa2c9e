#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int workingSide = 192;
// Of 255.
constexpr int darkBelow = 77;
constexpr int brightAbove = 178;
/// The margin of a face's box holds hair and background.
constexpr float faceMargin = 0.2F;

double ramp(double value, double none, double full) {
    return std::clamp((value - none) / (full - none), 0.0, 1.0);
}

/// The middle of the largest face that is in the picture; empty without one.
cv::Rect mainFaceOf(const FaceList& faces, cv::Size size) {
    cv::Rect largest;
    for (const FaceRecords& face : faces) {
        const Box& box = face.base.faceBox;
        const auto pointAt = [&](float share) {
            return cv::Point(cvRound(double(box.x + share * box.width) * size.width),
                             cvRound(double(box.y + share * box.height) * size.height));
        };
        const cv::Rect middle = cv::Rect(pointAt(faceMargin), pointAt(1 - faceMargin)) & cv::Rect({}, size);
        if (middle.area() > largest.area()) largest = middle;
    }
    return largest;
}

/// A dark face alone may be a dark complexion, so it counts only as far as the rest is brighter.
double strengthByFace(const cv::Mat1b& luma, cv::Rect face) {
    cv::Mat1b elsewhere(luma.size(), 255);
    elsewhere(face) = 0;
    const double own = cv::mean(luma(face))[0] / 255;
    const double rest = cv::mean(luma, elsewhere)[0] / 255;
    return ramp(own, 0.6, 0.32) * ramp(rest - own, -0.05, 0.2);
}

/// A picture without any bright part is more likely meant to be dark.
double strengthByDarkShare(const cv::Mat1b& luma) {
    const auto shareOf = [&](const cv::Mat& mask) { return cv::countNonZero(mask) / double(luma.total()); };
    return ramp(shareOf(luma < darkBelow), 0.1, 0.45) * std::lerp(0.4, 1.0, ramp(shareOf(luma > brightAbove), 0, 0.15));
}

/// Gives "slider_param": how much back-light correction the picture needs, from 0 to 1.
class BackLightEstimate final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        cv::Mat1b luma;
        cv::cvtColor(viewOf(*input.analyzer.reducedPicture(workingSide)), luma, cv::COLOR_RGBA2GRAY);
        const cv::Rect face = mainFaceOf(*input.analyzer.faces(), luma.size());
        return NodeResult{{{"slider_param", face.empty() ? strengthByDarkShare(luma) : strengthByFace(luma, face)}}};
    }
};

}  // namespace

std::unique_ptr<Node> back_light_estimate() {
    return std::make_unique<BackLightEstimate>();
}

}  // namespace zelvo::nodes
