#include "analysis/faces/landmark_refinement.h"

#include <algorithm>

#include "core/face/face_contours.h"

namespace zelvo {
namespace {

using namespace landmark;

// In eye distances.
constexpr float irisRadius = 0.09F;
constexpr glm::vec2 pupilSearch{0.12F, 0.03F};
constexpr float browSearch = 0.08F;
constexpr float browHalfThickness = 0.06F;

float greyAt(const cv::Mat1b& grey, glm::vec2 point) {
    const glm::ivec2 pixel = glm::clamp(point, glm::vec2(0), glm::vec2(grey.cols - 1, grey.rows - 1));
    return grey(pixel.y, pixel.x);
}

/// The whole-pixel shift, up to `reach` each way, with the best score.
template <class Score>
glm::vec2 bestShift(glm::ivec2 reach, Score score) {
    glm::vec2 best(0);
    float bestScore = score(best);
    for (int y = -reach.y; y <= reach.y; ++y) {
        for (int x = -reach.x; x <= reach.x; ++x) {
            const float candidate = score(glm::vec2(x, y));
            if (candidate > bestScore) best = {x, y};
            bestScore = std::max(bestScore, candidate);
        }
    }
    return best;
}

// After Daugman, "High Confidence Visual Recognition of Persons", 1993: the circle that is darker inside than out, on
// the arcs that the lids leave free.
glm::vec2 findPupil(glm::vec2 guess, float unit, const cv::Mat1b& grey) {
    return guess + bestShift(pupilSearch * unit, [&](glm::vec2 shift) {
               float score = -0.05F * glm::dot(shift, shift);
               for (const float angle : {-0.15F, 0.05F, 0.25F, 0.45F}) {
                   for (const float side : {-1.0F, 1.0F}) {
                       const glm::vec2 spoke = irisRadius * unit * glm::vec2(side * std::cos(angle), std::sin(angle));
                       const auto at = [&](float share) { return greyAt(grey, guess + shift + share * spoke); };
                       score += at(1.15F) + at(1.35F) - at(0.8F) - at(0.5F);
                   }
               }
               return score;
           });
}

/// Shifts and tilts a brow onto the darkest band near it. A pale brow stays where the model put it.
void settleBrow(Landmarks106& points, BrowContour::Side side, float unit, const cv::Mat1b& grey) {
    constexpr int samples = 24;
    const BrowContour brow(points, side);
    const glm::vec2 across(0, browHalfThickness * unit);
    // x is the shift of the tail and y that of the other end.
    const glm::vec2 shift = bestShift(glm::vec2(browSearch * unit), [&](glm::vec2 ends) {
        float score = -0.04F * glm::dot(ends, ends);
        for (int i = 1; i < samples; ++i) {
            const float share = float(i) / samples;
            const glm::vec2 at =
                (brow.topAt(share) + brow.bottomAt(share)) / 2.0F + glm::vec2(0, glm::mix(ends.x, ends.y, share));
            const float inside = (greyAt(grey, at - 0.25F * across) + greyAt(grey, at + 0.25F * across)) / 2;
            score += (std::min(greyAt(grey, at - across), greyAt(grey, at + across)) - inside) / samples;
        }
        return score;
    });
    const bool left = side == BrowContour::Side::Left;
    for (std::size_t i = 0; i < 5; ++i) {
        const float down = glm::mix(shift.x, shift.y, float(i) / 4);
        points[left ? leftBrowTop[i] : rightBrowTop[4 - i]].y += down;
        if (i > 0) points[left ? leftBrowBottom[i - 1] : rightBrowBottom[4 - i]].y += down;
    }
}

}  // namespace

void refineLandmarks(Landmarks106& points, const cv::Mat1b& closeUp) {
    const float unit = eyeLine(points).length();
    for (const Eye& eye : {leftEye, rightEye}) points[eye.pupil] = findPupil(points[eye.pupil], unit, closeUp);
    for (const auto side : {BrowContour::Side::Left, BrowContour::Side::Right}) settleBrow(points, side, unit, closeUp);
}

}  // namespace zelvo
