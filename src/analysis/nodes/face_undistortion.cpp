// Undoes the stretch that a wide-angle lens gives faces away from the middle of the picture. A rectilinear lens keeps
// lines straight but widens what lies off its axis; the stereographic projection keeps shapes instead. Around each
// face the picture is taken from the rectilinear to the stereographic projection, scaled so that the face keeps its
// size and place, and blended back into the untouched picture around the head, after Shih, Lai and Liang,
// "Distortion-Free Wide-Angle Portraits on Camera Phones", 2019, without their mesh optimisation.

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

/// Of the face's box: how far the head and its blend into the rest reach.
constexpr float headBeside = 0.45F;
constexpr float headAbove = 0.7F;
constexpr float headBelow = 0.45F;
constexpr float blendReach = 0.9F;
/// Narrower views than this bend faces by less than a pixel.
constexpr double straightBelowDegrees = 2;
constexpr double fallbackVerticalDegrees = 57.96;
/// No rectilinear lens sees wider; beyond it the correction holds still instead of tearing the face apart.
constexpr double widestDegrees = 120;
/// Of the head's width: no pixel moves further.
constexpr double farthestShift = 0.2;
/// In pixels, of the grid that the shift is worked out on.
constexpr int coarseStep = 8;

double radians(double degrees) {
    return degrees * CV_PI / 180;
}

/// Positions in units of the focal length along each axis, from the picture's middle.
struct Lens {
    cv::Point2d centre;
    cv::Point2d focal;

    [[nodiscard]] cv::Point2d normalised(cv::Point2d pixel) const {
        return {(pixel.x - centre.x) / focal.x, (pixel.y - centre.y) / focal.y};
    }
    [[nodiscard]] cv::Point2d pixel(cv::Point2d point) const {
        return {centre.x + point.x * focal.x, centre.y + point.y * focal.y};
    }
};

cv::Point2d stereographicOf(cv::Point2d rectilinear) {
    const double radius = std::hypot(rectilinear.x, rectilinear.y);
    if (radius < 1e-9) return rectilinear;
    return rectilinear * (2 * std::tan(std::atan(radius) / 2) / radius);
}

cv::Point2d rectilinearOf(cv::Point2d stereographic) {
    const double radius = std::hypot(stereographic.x, stereographic.y);
    if (radius < 1e-9) return stereographic;
    const double angle = std::min(2 * std::atan(radius / 2), CV_PI / 2 - 1e-3);
    return stereographic * (std::tan(angle) / radius);
}

/// The stereographic projection's scale around a point, against the rectilinear one's.
double localScale(cv::Point2d rectilinear) {
    const double step = 1e-4;
    const cv::Point2d across = stereographicOf(rectilinear + cv::Point2d(step, 0)) - stereographicOf(rectilinear);
    const cv::Point2d down = stereographicOf(rectilinear + cv::Point2d(0, step)) - stereographicOf(rectilinear);
    return std::sqrt(std::abs(across.x * down.y - across.y * down.x)) / step;
}

/// 1 on the head, fading to 0 at the blend's reach.
double headWeight(cv::Point2d pixel, const cv::Rect2d& head, double reach) {
    const cv::Point2d middle(head.x + head.width / 2, head.y + head.height / 2);
    const double distance =
        std::hypot((pixel.x - middle.x) / (head.width / 2), (pixel.y - middle.y) / (head.height / 2));
    const double fade = std::clamp((distance - 1) / reach, 0.0, 1.0);
    return 1 - fade * fade * (3 - 2 * fade);
}

/// The share of the shift that takes a pixel no more than part of the way to the picture's edge. Were it let go all
/// the way, every pixel near the edge would come from the edge's last row, and smear it into a streak.
double withinPicture(cv::Point2d pixel, cv::Point2d shift, cv::Size size) {
    constexpr double mostOfTheWay = 0.5;
    double share = 1;
    const auto limit = [&](double at, double by, double end) {
        if (by < 0) share = std::min(share, mostOfTheWay * std::max(at - 0.5, 0.0) / -by);
        if (by > 0) share = std::min(share, mostOfTheWay * std::max(end - 0.5 - at, 0.0) / by);
    };
    limit(pixel.x, shift.x, size.width);
    limit(pixel.y, shift.y, size.height);
    return std::max(share, 0.0);
}

void undistortFace(cv::Mat& picture, const cv::Mat& source, const Lens& lens, const Box& box) {
    const cv::Size size = picture.size();
    const cv::Rect2d head((box.x - headBeside * box.width) * size.width, (box.y - headAbove * box.height) * size.height,
                          box.width * (1 + 2 * headBeside) * size.width,
                          box.height * (1 + headAbove + headBelow) * size.height);
    const cv::Rect2d reach(head.x - blendReach * head.width / 2, head.y - blendReach * head.height / 2,
                           head.width * (1 + blendReach), head.height * (1 + blendReach));
    const cv::Rect area = cv::Rect(reach) & cv::Rect({}, size);
    if (area.empty()) return;

    const cv::Point2d faceMiddle =
        lens.normalised({(box.x + box.width / 2) * size.width, (box.y + box.height / 2) * size.height});
    const cv::Point2d anchor = stereographicOf(faceMiddle);
    const double scale = localScale(faceMiddle);
    // The shift changes slowly, so where each pixel is taken from is worked out on a coarse grid and enlarged. The
    // grid reaches a cell beyond the area on every side, so that the enlargement interpolates everywhere inside it
    // and keeps the untouched pixels exactly where they are.
    const cv::Size coarse((area.width + coarseStep - 1) / coarseStep + 2,
                          (area.height + coarseStep - 1) / coarseStep + 2);
    const cv::Point2d origin(area.x - coarseStep + (coarseStep - 1) / 2.0 + 0.5,
                             area.y - coarseStep + (coarseStep - 1) / 2.0 + 0.5);
    cv::Mat2f coarseFrom(coarse);
    coarseFrom.forEach([&](cv::Vec2f& at, const int* position) {
        const cv::Point2d pixel = origin + cv::Point2d(position[1], position[0]) * coarseStep;
        // The face keeps its middle and its size; around it the stereographic shape takes over.
        const cv::Point2d corrected = anchor + (lens.normalised(pixel) - faceMiddle) * scale;
        cv::Point2d shift = lens.pixel(rectilinearOf(corrected)) - pixel;
        const double most = farthestShift * head.width;
        if (const double length = std::hypot(shift.x, shift.y); length > most) shift *= most / length;
        const double weight = headWeight(pixel, head, blendReach);
        shift *= weight * withinPicture(pixel, shift * weight, size);
        // Where remapping counts the middle of the first pixel as 0.
        at = {static_cast<float>(pixel.x - 0.5 + shift.x), static_cast<float>(pixel.y - 0.5 + shift.y)};
    });
    cv::Mat2f enlarged;
    cv::resize(coarseFrom, enlarged, coarse * coarseStep, 0, 0, cv::INTER_LINEAR);
    const cv::Mat2f from = enlarged(cv::Rect({coarseStep, coarseStep}, area.size()));
    cv::Mat warped;
    cv::remap(source, warped, from, {}, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    // Only what the weight reaches changes, so the rest keeps its exact pixels.
    cv::Mat1b touched = cv::Mat1b::zeros(area.size());
    const cv::Point2d middle(head.x + head.width / 2 - area.x, head.y + head.height / 2 - area.y);
    const cv::Size2f outline(static_cast<float>(head.width * (1 + blendReach)),
                             static_cast<float>(head.height * (1 + blendReach)));
    cv::ellipse(touched, cv::RotatedRect(cv::Point2f(middle), outline, 0), 255, cv::FILLED);
    warped.copyTo(picture(area), touched);
}

/// Gives "image", the picture with its faces as a lens of that view would show them without stretching.
class FaceUndistortion final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        const AlgorithmImage& picture = input.analyzer.picture();
        const double horizontal = input.parameters.real("horizontal_view_angle", 0);
        const double vertical = input.parameters.real("vertical_view_angle", fallbackVerticalDegrees);
        const cv::Mat source = viewOf(picture);
        auto image = std::make_shared<AlgorithmImage>(picture);
        cv::Mat corrected = viewOf(*image);
        if (horizontal >= straightBelowDegrees && vertical >= straightBelowDegrees) {
            const cv::Size size = source.size();
            const Lens lens{{size.width / 2.0, size.height / 2.0},
                            {size.width / 2.0 / std::tan(radians(std::min(horizontal, widestDegrees)) / 2),
                             size.height / 2.0 / std::tan(radians(std::min(vertical, widestDegrees)) / 2)}};
            for (const FaceRecords& face : *input.analyzer.faces())
                undistortFace(corrected, source, lens, face.base.faceBox);
        }
        return NodeResult{{{"image", ImagePtr(std::move(image))}}};
    }
};

}  // namespace

std::unique_ptr<Node> face_undistortion() {
    return std::make_unique<FaceUndistortion>();
}

}  // namespace zelvo::nodes
