/*
 * Builds closed outlines from landmarks, some with points placed relative to the eye line, and
 * fills them with 255 in a mask. All drawing goes through paint, which handles subpixel positions,
 * far-off points and margins. Painting only adds, so several calls on one mask give their union,
 * and the caller must clear the mask beforehand.
 */
#include "analysis/skin/face_shapes.h"

#include <numbers>
#include <ranges>

#include <opencv2/imgproc.hpp>

#include "core/face/face_contours.h"
#include "core/face/standard_face.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

using namespace landmark;
using Outline = std::vector<glm::vec2>;

/// In pixels. It keeps OpenCV's fixed-point drawing from overflowing.
constexpr float maxReach = 8000;
constexpr int fractionBits = 2;

void paint(cv::Mat1b& mask, const Outline& outline, float marginPixels = 0) {
    std::vector<cv::Point> corners;
    for (const glm::vec2 point : outline) {
        // Landmarks count from a pixel's corner, OpenCV from its centre. With two fraction bits,
        // 10.3 becomes 9.8, then 39 quarters, which is 9.75.
        const glm::vec2 fixed = glm::clamp(point - 0.5F, -maxReach, maxReach) * float(1 << fractionBits);
        corners.emplace_back(roundToInt(fixed.x), roundToInt(fixed.y));
    }
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{corners}, 255, cv::LINE_8, fractionBits);
    // The stroke is centred on the outline, so only half of it grows the shape: a margin of 3
    // needs a thickness of 6.
    const int thickness = roundToInt(std::min(2 * marginPixels, maxReach));
    if (thickness > 0) cv::polylines(mask, corners, true, 255, thickness, cv::LINE_8, fractionBits);
}

Outline outlineOf(const Landmarks106& points, Run run) {
    const auto part = std::span(points).subspan(run.first, run.count);
    return {part.begin(), part.end()};
}

Outline browOutline(const Landmarks106& points, Run top, Run bottom) {
    Outline outline = outlineOf(points, top);
    // The bottom run is added backwards, so that two runs in the same direction form one loop
    // instead of crossing.
    for (std::size_t i = 0; i < bottom.count; ++i) outline.push_back(points[bottom.last() - i]);
    return outline;
}

}  // namespace

void paintFaceOval(cv::Mat1b& mask, const Landmarks106& points) {
    constexpr int foreheadSteps = 12;
    const Chord eyes = eyeLine(points);
    const glm::vec2 up = eyes.toPicture({0, -faceForeheadHeight}) - eyes.toPicture({0, 0});
    Outline outline = outlineOf(points, jaw);
    // Angles of 0 and pi are skipped, as they would give the temples themselves.
    for (int step = 1; step < foreheadSteps; ++step) {
        const float angle = std::numbers::pi_v<float> * float(step) / foreheadSteps;
        const glm::vec2 foot = glm::mix(points[leftTemple], points[rightTemple], 0.5F + 0.5F * std::cos(angle));
        // The cube root makes the sides steep and the top flat: at step 1 the foot is 1.7% of the
        // way in from the right temple, yet the height is already 41% of the full one.
        outline.push_back(foot + up * std::cbrt(std::sin(angle) * std::sin(angle)));
    }
    paint(mask, outline);
}

void paintBody(cv::Mat1b& mask, const Landmarks106& points) {
    // In face units, the right half from the mouth down; the left half mirrors it. Hands raised beside the head are
    // left out: there the sky, hair and walls beside a face are far more often of a colour like skin.
    constexpr std::array<glm::vec2, 5> rightSide{{{0.9F, 1.0F}, {1.3F, 2.4F}, {3.5F, 3.2F}, {8, 12}, {30, 60}}};
    const Chord eyes = eyeLine(points);
    const auto toPicture = [&](glm::vec2 at) { return eyes.toPicture({at.x + 0.5F, at.y}); };
    Outline outline;
    for (const glm::vec2 corner : rightSide) outline.push_back(toPicture(corner));
    // Mirrored corners go in reverse, back up the left side. With eyes 200 pixels apart the lowest
    // corners lie 12000 pixels down, which paint clamps.
    for (const glm::vec2 corner : std::views::reverse(rightSide)) outline.push_back(toPicture({-corner.x, corner.y}));
    paint(mask, outline);
}

void paintLowerFace(cv::Mat1b& mask, const Landmarks106& points) {
    Outline outline = outlineOf(points, jaw);
    outline.insert(outline.end(), {points[rightBrowTop[3]], points[leftBrowTop[1]]});
    paint(mask, outline);
}

void paintMidFace(cv::Mat1b& mask, const Landmarks106& points) {
    // A jaw point 100 pixels from the nose tip moves to 78, which keeps the face's edge out of the
    // samples that learnSkin takes.
    const auto inward = [&](std::size_t point) { return glm::mix(points[point], points[noseTip], 0.22F); };
    // Passing through the nose tip between the nostrils leaves out the underside of the nose.
    paint(mask, {inward(jaw[2]), points[noseBridge[1]], inward(jaw[30]), inward(jaw[24]), points[rightNostril],
                 points[noseTip], points[leftNostril], inward(jaw[8])});
}

void paintFeatures(cv::Mat1b& mask, const Landmarks106& points, float margin) {
    for (const Outline& outline :
         {outlineOf(points, leftEye.outline), outlineOf(points, rightEye.outline), outlineOf(points, outerLips),
          browOutline(points, leftBrowTop, leftBrowBottom), browOutline(points, rightBrowTop, rightBrowBottom)}) {
        // The eye line turns face units into the mask's pixels, so the same margin suits a whole
        // picture and a crop.
        paint(mask, outline, margin * eyeLine(points).length());
    }
}

void paintNostrils(cv::Mat1b& mask, const Landmarks106& points, float margin) {
    Outline outline = outlineOf(points, noseUnderside);
    outline.insert(outline.end(), {points[rightNostril], points[rightNoseWing], points[noseTip], points[leftNoseWing],
                                   points[leftNostril]});
    paint(mask, outline, margin * eyeLine(points).length());
}

}  // namespace zelvo
