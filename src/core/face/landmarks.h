#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "zelvo/analysis.h"

namespace zelvo {

using Landmarks106 = std::array<glm::vec2, Face::landmarkCount>;

/// Point numbers among a face's 248 points, of which the first 106 are its base landmarks. Left and right are the
/// picture's.
namespace landmark {

/// Consecutive point numbers.
struct Run {
    std::size_t first;
    std::size_t count;

    constexpr std::size_t operator[](std::size_t i) const { return first + i; }
    [[nodiscard]] constexpr std::size_t last() const { return first + count - 1; }
};

inline constexpr std::size_t count248 = 248;

inline constexpr Run jaw{0, 33};  // From the left temple to the right one.
inline constexpr std::size_t leftTemple = 0, chin = 16, rightTemple = 32;

// These run from left to right. A brow's lower edge leaves out the tail, where it meets the upper edge.
inline constexpr Run leftBrowTop{33, 5}, rightBrowTop{38, 5}, leftBrowBottom{64, 4}, rightBrowBottom{68, 4};
inline constexpr Run noseUnderside{47, 5};

inline constexpr Run noseBridge{43, 4};
inline constexpr std::size_t noseRoot = 43, noseTip = 46, noseBase = 49;
inline constexpr std::size_t leftOfNoseRoot = 78, rightOfNoseRoot = 79;
inline constexpr std::size_t leftNoseWing = 80, rightNoseWing = 81, leftNostril = 82, rightNostril = 83;

struct Eye {
    Run outline;  ///< Clockwise from the left corner: corner, upper lid twice, corner, lower lid twice.
    std::size_t top, bottom, centre, pupil;

    [[nodiscard]] constexpr std::size_t leftCorner() const { return outline[0]; }
    [[nodiscard]] constexpr std::size_t rightCorner() const { return outline[3]; }
};
inline constexpr Eye leftEye{{52, 6}, 72, 73, 74, 104}, rightEye{{58, 6}, 75, 76, 77, 105};

// Clockwise from the left corner.
inline constexpr Run outerLips{84, 12}, innerLips{96, 8};
inline constexpr std::size_t mouthLeft = 84, lipsTop = 87, mouthRight = 90, lipsBottom = 93;
inline constexpr std::size_t openingLeft = 96, openingTop = 98, openingRight = 100, openingBottom = 102;

// The rest of the 248.
inline constexpr Run extension{106, 8};
inline constexpr Run leftBrowContour{114, 13}, rightBrowContour{127, 13};
inline constexpr Run leftEyeContour{140, 22}, rightEyeContour{162, 22};
inline constexpr Run lipsContour{184, 64};

}  // namespace landmark
}  // namespace zelvo
