/*
 * Turns the 106 landmarks into smooth outlines of brows, eyes and lips, and tells an open mouth
 * from a closed one. Each contour class lays curves through its landmarks, and the matching trace
 * function samples them into an array of fixed size. traceContours() runs the traces and divides
 * the points by the picture size again. The landmarks must have gone through inPixels() before,
 * since fractions of a picture that is not square would distort lengths and angles.
 */
#include "core/face/face_contours.h"

#include <algorithm>

namespace zelvo {
namespace {

using namespace landmark;

/// In eye distances: enough to show teeth.
constexpr float openMouthGap = 0.08F;
/// In mouth widths.
constexpr float minLipThickness = 0.02F;

std::array<glm::vec2, 13> traceBrow(const BrowContour& brow) {
    std::array<glm::vec2, 13> outline{};
    for (std::size_t i = 0; i <= 6; ++i) outline[i] = brow.topAt(float(i) / 6);
    // The lower edge fills the array from its end, from share 1/6 at index 12 to share 1 at index
    // 7, which closes the loop. Share 0 is left out because both edges start at the same tail
    // point, already at index 0.
    for (std::size_t i = 1; i <= 6; ++i) outline[13 - i] = brow.bottomAt(float(i) / 6);
    return outline;
}

std::array<glm::vec2, 22> traceEye(const EyeContour& eye) {
    std::array<glm::vec2, 22> outline{};
    for (std::size_t i = 0; i <= 11; ++i) {
        const float x = float(i) / 11;
        const glm::vec2 lids = eye.lidsAt(x);
        // The lower lid takes indices 21 down to 12. At i = 0 and i = 11 both lids share an index,
        // and the upper lid wins because it is written second.
        outline[(22 - i) % 22] = eye.chord.toPicture({x, lids[1]});
        outline[i] = eye.chord.toPicture({x, lids[0]});
    }
    return outline;
}

std::array<glm::vec2, 64> traceLips(const LipsContour& lips) {
    constexpr std::size_t perRow = 15;
    const auto pointOn = [&](int edge, float share) {
        const bool inner = edge == 1 || edge == 2;
        // The inner edges spread their samples over the opening alone, the outer ones over the
        // whole mouth.
        const float x = inner ? glm::mix(lips.opening()[0], lips.opening()[1], share) : share;
        return lips.chord.toPicture({x, lips.edgesAt(x)[edge]});
    };
    std::array<glm::vec2, 64> outline{};
    std::size_t next = 0;
    for (int edge = 0; edge < 4; ++edge) {
        for (std::size_t i = 1; i <= perRow; ++i) outline[next++] = pointOn(edge, float(i) / (perRow + 1));
    }
    outline[next++] = lips.chord.toPicture({0, 0});
    outline[next++] = lips.chord.toPicture({1, 0});
    outline[next++] = pointOn(1, 0);
    outline[next] = pointOn(1, 1);
    return outline;
}

}  // namespace

Landmarks106 inPixels(const Landmarks106& points, glm::vec2 pictureSize) {
    Landmarks106 pixels = points;
    for (glm::vec2& point : pixels) point *= pictureSize;
    return pixels;
}

Chord eyeLine(const Landmarks106& points) {
    return {points[leftEye.centre], points[rightEye.centre]};
}

// The arches are built from the member chord, so it has to stay declared before them.
EyeContour::EyeContour(const Landmarks106& points, const Eye& eye)
    : chord(points[eye.leftCorner()], points[eye.rightCorner()]),
      upper_(chord, {points[eye.outline[0]], points[eye.outline[1]], points[eye.top], points[eye.outline[2]],
                     points[eye.outline[3]]}),
      lower_(chord, {points[eye.outline[0]], points[eye.outline[5]], points[eye.bottom], points[eye.outline[4]],
                     points[eye.outline[3]]}) {}

glm::vec2 EyeContour::lidsAt(float x) const {
    const float upper = upper_.heightAt(x);
    return {upper, std::max(upper, lower_.heightAt(x))};
}

LipsContour::LipsContour(const Landmarks106& p)
    : chord(p[mouthLeft], p[mouthRight]),
      top_(chord, {p[84], p[85], p[86], p[87], p[88], p[89], p[90]}),
      openingTop_(chord, {p[96], p[97], p[98], p[99], p[100]}),
      openingBottom_(chord, {p[96], p[103], p[102], p[101], p[100]}),
      bottom_(chord, {p[84], p[95], p[94], p[93], p[92], p[91], p[90]}) {}

glm::vec2 LipsContour::opening() const {
    // The limits keep the corners in order and at least 0.03 away from those of the mouth, so
    // edgesAt() never divides by zero.
    return {std::clamp(openingTop_.left(), 0.03F, 0.3F), std::clamp(openingTop_.right(), 0.7F, 0.97F)};
}

glm::vec4 LipsContour::edgesAt(float x) const {
    // Between the opening's corner and the mouth's, the lips meet on a line that runs into the latter.
    const float fromCorner = std::clamp(std::min(x / opening()[0], (1 - x) / (1 - opening()[1])), 0.0F, 1.0F);
    // With an opening from 0.1 to 0.9, x = 0.05 gives a fromCorner of 0.5, which halves the inner
    // heights.
    const float upper = openingTop_.heightAt(x) * fromCorner;
    const float lower = openingBottom_.heightAt(x) * fromCorner;
    const float middle = (upper + lower) / 2;
    // Crossed inner edges both fall back to the middle: heights of 0.04 and 0.02 become 0.03
    // twice.
    const glm::vec2 inner(std::min(upper, middle), std::max(lower, middle));
    const float thinnest = minLipThickness * fromCorner;
    return {std::min(top_.heightAt(x), inner[0] - thinnest), inner, std::max(bottom_.heightAt(x), inner[1] + thinnest)};
}

BrowContour::BrowContour(const Landmarks106& points, Side side) {
    const bool left = side == Side::Left;
    // The right brow's lists are read backwards, so that both brows run the same way.
    for (std::size_t i = 0; i < 5; ++i) top_[i] = points[left ? leftBrowTop[i] : rightBrowTop[4 - i]];
    bottom_[0] = top_[0];
    for (std::size_t i = 0; i < 4; ++i) bottom_[i + 1] = points[left ? leftBrowBottom[i] : rightBrowBottom[3 - i]];
}

FaceExtraRecord traceContours(const Landmarks106& points, glm::vec2 pictureSize) {
    const auto scaled = [&](auto outline) {
        for (glm::vec2& point : outline) point /= pictureSize;
        return outline;
    };
    return {
        .eyebrowCount = 13,
        .lipCount = 64,
        .leftBrow = scaled(traceBrow({points, BrowContour::Side::Left})),
        .rightBrow = scaled(traceBrow({points, BrowContour::Side::Right})),
        .leftEye = scaled(traceEye({points, leftEye})),
        .rightEye = scaled(traceEye({points, rightEye})),
        .lipPoints = scaled(traceLips(LipsContour(points))),
    };
}

bool mouthIsOpen(const Landmarks106& points) {
    const Chord face = eyeLine(points);
    // Measuring along the eye line's own axes makes the test independent of head tilt and face
    // size: with eyes 100 pixels apart, the gap must exceed 8 pixels.
    return face.toLocal(points[openingBottom]).y - face.toLocal(points[openingTop]).y > openMouthGap;
}

}  // namespace zelvo
