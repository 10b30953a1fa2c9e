/*
 * Fits a square to a face, cuts it out of the picture and the skin mask at one fixed side, and
 * packs a retouching result into a patch. cropFace runs the chain: it builds a FaceSquare, cuts
 * both images through it, then moves the landmarks into the crop's pixels. bareSkin and patchOf
 * rely on that last step, since they paint their masks straight from those points.
 */
#include "analysis/skin/face_crop.h"

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/skin/face_shapes.h"
#include "core/face/face_contours.h"
#include "core/face/standard_face.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

/// In face units, from the line of the eyes down to the square's centre.
constexpr float centreDepth = 0.38F;
// Widening stops here, so a square is at most 3 * 3.6 = 10.8 eye distances wide.
constexpr float maxStretch = 3;
constexpr float minSidePixels = 16;
/// In face units.
constexpr float largestBlemishRadius = 0.09F;

glm::mat3 scaling(glm::vec2 scale, glm::vec2 thenShift = {0, 0}) {
    return {{scale.x, 0, 0}, {0, scale.y, 0}, {thenShift, 1}};
}

/// The same mapping for pixels that are counted from the centre of the first instead of its corner.
glm::mat3x2 betweenCentres(const glm::mat3& mapping) {
    // Pixel i has its centre at i + 0.5. For a mapping that halves, index 0 becomes 0.5, then
    // 0.25, then -0.25.
    return {scaling({1, 1}, glm::vec2(-0.5F)) * mapping * scaling({1, 1}, glm::vec2(0.5F))};
}

cv::Rect boundsOf(const glm::mat3& fromUnitSquare, cv::Size within) {
    const glm::vec2 centre = fromUnitSquare * glm::vec3(0.5F, 0.5F, 1);
    // Half the sum of the absolute sides reaches the corners of a turned square: at 45 degrees, a
    // side of 100 gives 70.7. The extra pixel leaves room for interpolation.
    const glm::vec2 reach = 0.5F * (glm::abs(fromUnitSquare[0]) + glm::abs(fromUnitSquare[1])) + 1.0F;
    const auto cornerAt = [&](glm::vec2 at) {
        // Clamping both corners gives a square that lies outside the image a width or height of
        // zero, which cutSquare checks for.
        return cv::Point(std::clamp(roundToInt(at.x), 0, within.width), std::clamp(roundToInt(at.y), 0, within.height));
    };
    return {cornerAt(centre - reach), cornerAt(centre + reach)};
}

/// Averages first where the square shrinks. Empty if it misses the source.
cv::Mat cutSquare(const cv::Mat& source, const glm::mat3& fromUnitSquare, int side) {
    const cv::Rect bounds = boundsOf(fromUnitSquare, source.size());
    if (bounds.empty()) return {};
    const double shrinking = side / double(glm::length(fromUnitSquare[0]));
    const cv::Mat part = reduced(source(bounds), roundToInt(std::max(bounds.width, bounds.height) * shrinking + 0.5));

    // Measured from the part itself, for each axis, because its size is in whole pixels and may
    // differ slightly from `shrinking`.
    const glm::vec2 scale = glm::vec2(part.cols, part.rows) / glm::vec2(bounds.width, bounds.height);
    // From right to left: crop pixel, unit square, source pixel, pixel of the part.
    const glm::mat3x2 m = betweenCentres(scaling(scale, -scale * glm::vec2(bounds.x, bounds.y)) * fromUnitSquare *
                                         scaling(glm::vec2(1 / float(side))));
    cv::Mat square;
    // The matrix already leads from the crop to the part, hence the inverse flag. glm stores
    // columns and OpenCV takes rows. Where the square leaves the picture, the edge pixels repeat.
    cv::warpAffine(part, square, cv::Matx23f(m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y), {side, side},
                   int(cv::INTER_LINEAR) | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return square;
}

}  // namespace

FaceSquare::FaceSquare(const FaceBaseRecord& face, Size picture) : picture_(picture) {
    const Landmarks106 points = inPixels(face.points106, picture.vec());
    const Chord eyes = eyeLine(points);
    const glm::vec2 origin = eyes.toPicture({0.5F, 0});
    // The eyes of a face that is turned aside or narrow lie closer together than its height would suggest.
    const float depth = eyes.toLocal(points[landmark::chin]).y;
    // If the chin lies 1.5 times as deep as usual for this eye distance, the face unit becomes 1.5
    // eye distances. It never gets shorter than one.
    const float stretch = std::clamp(depth / faceChinDepth, 1.0F, maxStretch);
    const glm::vec2 right = stretch * (eyes.toPicture({1.5F, 0}) - origin);
    // A quarter turn of `right`, so the sides stay equal and sidePixels can measure just one.
    const glm::vec2 down(-right.y, right.x);
    const glm::vec2 corner = origin + centreDepth * down - 0.5F * span * (right + down);
    toPicture_ = {{span * right, 0}, {span * down, 0}, {corner, 1}};
}

// From right to left: the quad's -1 to 1 becomes the unit square with y turned downwards, then
// picture pixels, then device coordinates, where pixel (0, 0) is (-1, 1).
glm::mat4 FaceSquare::deviceTransform() const {
    const glm::mat3 m =
        scaling(glm::vec2(2, -2) / picture_.vec(), {-1, 1}) * toPicture_ * scaling({0.5F, -0.5F}, {0.5F, 0.5F});
    return {{m[0].x, m[0].y, 0, 0}, {m[1].x, m[1].y, 0, 0}, {0, 0, 1, 0}, {m[2].x, m[2].y, 0, 1}};
}

cv::Mat1b FaceCrop::bareSkin(float margin, float skinMargin) const {
    cv::Mat1b bare(skin.size(), 0), features(skin.size(), 0), filled;
    paintFaceOval(bare, points);
    // The zero border also trims an oval that runs off the crop. With a side of 256 a face unit is
    // 71.1 pixels, so a margin of 0.05 gives a disc of radius 4.
    cv::erode(bare, bare, discOf(margin * unit), {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
    paintFeatures(features, points, margin);
    paintNostrils(features, points, 0.5F * margin);
    // Closing must come before the erosion, which would otherwise widen each blemish's hole first.
    // It can also bridge narrow features, so those are taken out by their landmarks.
    cv::morphologyEx(skin, filled, cv::MORPH_CLOSE, discOf(largestBlemishRadius * unit));
    if (skinMargin > 0) cv::erode(filled, filled, discOf(skinMargin * unit));
    cv::bitwise_and(bare & ~features, filled, bare);
    return bare;
}

ImagePtr FaceCrop::patchOf(const cv::Mat3f& change) const {
    constexpr double noChange = 128;
    cv::Mat bytes, patch;
    // A change of -20 is stored as 108. Values saturate, so only -128 to 127 survive.
    change.convertTo(bytes, CV_8U, 1, noChange);
    cv::Mat1b oval(change.size(), 0);
    paintFaceOval(oval, points);
    cv::merge(std::vector<cv::Mat>{bytes, oval}, patch);
    return imageOf(patch);
}

std::optional<FaceCrop> cropFace(const AlgorithmImage& picture, const AlgorithmImage& skinMask,
                                 const FaceBaseRecord& face, int side) {
    const FaceSquare square(face, picture.size());
    if (square.sidePixels() < minSidePixels) return std::nullopt;
    // The mask may have another size than the picture, so each axis gets its own scale.
    const glm::mat3 toMask = scaling(skinMask.size().vec() / picture.size().vec()) * square.toPicture();
    const cv::Mat pixels = cutSquare(viewOf(picture), square.toPicture(), side);
    const cv::Mat skin = cutSquare(viewOf(skinMask), toMask, side);
    if (pixels.empty() || skin.empty()) return std::nullopt;

    const glm::mat3 toPicture = square.toPicture() * scaling(glm::vec2(1 / float(side)));
    FaceCrop crop{.skin = skin,
                  .points = inPixels(face.points106, picture.size().vec()),
                  .unit = float(side) / FaceSquare::span,
                  .toPicture = betweenCentres(toPicture)};
    cv::cvtColor(pixels, crop.colours, cv::COLOR_RGBA2RGB);
    // Landmarks count from the corner, and paint takes off the half pixel itself, so this inverts
    // the mapping without betweenCentres.
    const glm::mat3 toCrop = glm::inverse(toPicture);
    for (glm::vec2& point : crop.points) point = toCrop * glm::vec3(point, 1);
    return crop;
}

cv::Mat discOf(float radius) {
    const int side = 2 * roundToInt(radius) + 1;
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, {side, side});
}

}  // namespace zelvo
