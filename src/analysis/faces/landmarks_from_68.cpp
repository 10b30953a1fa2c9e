/*
 * Copies the eyes, nose and mouth straight into the larger set, resamples the jaw along a spline,
 * and derives the remaining points from these. The order matters: the eyes are completed and the
 * brows placed only after the copying, since both start from copied eye points, and the sides of
 * the nose need the nose and the inner eye corners. Offsets are scaled by the face's own eye line
 * or nose, so they follow its size and tilt.
 */
#include "analysis/faces/landmarks_from_68.h"

#include <algorithm>

#include "core/face/face_contours.h"

namespace zelvo {
namespace {

using namespace landmark;

// First index and count: the nose, for one, is 27 to 35.
constexpr Run foundJaw{0, 17}, foundLeftBrow{17, 5}, foundRightBrow{22, 5}, foundNose{27, 9};
constexpr Run foundLeftEye{36, 6}, foundRightEye{42, 6}, foundMouth{48, 20};

/// In eye distances: how far a brow reaches above and below the model's line, from its tail to the nose.
constexpr std::array<float, 5> browAbove{0, 0.015F, 0.025F, 0.03F, 0.035F};
// The tail's entry goes unused, since upper and lower edge meet there in one point.
constexpr std::array<float, 5> browBelow{0, 0.055F, 0.065F, 0.065F, 0.06F};

/// A lid is flatter in its middle than the parabola through its points.
constexpr float lidBulge = 0.6F;

void completeEye(Landmarks106& points, const Eye& eye) {
    const auto at = [&](std::size_t i) { return points[eye.outline[i]]; };
    const Chord chord(at(0), at(3));
    // Both points are given from corner 0 towards corner 3, which is why the lower lid, numbered
    // the other way round the eye, passes 5 before 4.
    const auto middleOfLid = [&](glm::vec2 first, glm::vec2 second) {
        const glm::vec2 straight = chord.toLocal((first + second) / 2.0F);
        const float arched = Arch(chord, {at(0), first, second, at(3)}).heightAt(straight.x);
        // With the straight middle at a height of 0.10 and the parabola at 0.14, the lid lands at
        // 0.124.
        return chord.toPicture({straight.x, glm::mix(straight.y, arched, lidBulge)});
    };
    points[eye.top] = middleOfLid(at(1), at(2));
    points[eye.bottom] = middleOfLid(at(5), at(4));
    points[eye.centre] = (at(0) + at(3) + points[eye.top] + points[eye.bottom]) / 4.0F;
    // Only a first guess, halfway between the lids; refineLandmarks searches around it.
    points[eye.pupil] = (points[eye.top] + points[eye.bottom]) / 2.0F;
}

void addBrows(Landmarks106& points, const Landmarks68& found) {
    const Chord eyes = eyeLine(points);
    // Subtracting the chord's origin leaves a pure direction, one eye distance long. At 100
    // pixels, the brow's middle point moves 2.5 up and 6.5 down.
    const glm::vec2 down = eyes.toPicture({0, 1}) - eyes.toPicture({0, 0});
    for (std::size_t i = 0; i < 5; ++i) {
        // Counts from the tail on both sides, so the right brow is read backwards: its tail is 26,
        // the left one's 17.
        const glm::vec2 left = found[foundLeftBrow[i]], right = found[foundRightBrow[4 - i]];
        points[leftBrowTop[i]] = left - browAbove[i] * down;
        points[rightBrowTop[4 - i]] = right - browAbove[i] * down;
        if (i == 0) continue;
        points[leftBrowBottom[i - 1]] = left + browBelow[i] * down;
        points[rightBrowBottom[4 - i]] = right + browBelow[i] * down;
    }
}

void addSidesOfNose(Landmarks106& points) {
    const glm::vec2 up = points[noseRoot] - points[noseBase];
    // Continues the line from the nose's base through an end of its underside. If that end is 20
    // pixels out and the nose 100 high, the nostril lies 10 further out and 6 higher.
    const auto beside = [&](std::size_t underside, float outwards, float upwards) {
        return points[underside] + outwards * (points[underside] - points[noseBase]) + upwards * up;
    };
    points[leftNostril] = beside(noseUnderside.first, 0.5F, 0.06F);
    points[rightNostril] = beside(noseUnderside.last(), 0.5F, 0.06F);
    points[leftNoseWing] = beside(noseUnderside.first, 0.2F, 0.28F);
    points[rightNoseWing] = beside(noseUnderside.last(), 0.2F, 0.28F);
    points[leftOfNoseRoot] = glm::mix(points[noseRoot], points[leftEye.rightCorner()], 0.48F) - 0.07F * up;
    points[rightOfNoseRoot] = glm::mix(points[noseRoot], points[rightEye.leftCorner()], 0.48F) - 0.07F * up;
}

}  // namespace

Landmarks106 landmarksFrom68(const Landmarks68& found) {
    Landmarks106 points{};
    // Copies a whole run at once, so the target's points must follow in the same order: the nose's
    // nine run on from the bridge into the underside.
    const auto take = [&](Run from, std::size_t to) { std::copy_n(&found[from.first], from.count, &points[to]); };
    take(foundNose, noseBridge.first);
    take(foundLeftEye, leftEye.outline.first);
    take(foundRightEye, rightEye.outline.first);
    take(foundMouth, outerLips.first);
    for (std::size_t i = 0; i < jaw.count; ++i) {
        // The index serves as the target directly, which relies on the jaw coming first among the
        // points.
        points[i] = alongSpline(std::span(found).first(foundJaw.count), float(i) / float(jaw.last()));
    }
    completeEye(points, leftEye);
    completeEye(points, rightEye);
    addBrows(points, found);
    addSidesOfNose(points);
    return points;
}

}  // namespace zelvo
