#pragma once

#include "core/geometry.h"

namespace zelvo {

/// Effects give distances in this many parts of the picture's base size.
inline constexpr double NormalizationSize = 1000;
/// A Gaussian blur reaches this many sigmas on either side.
inline constexpr double RadiusOverSigma = 2.5;

/// The base size as a fraction of the width and of the height. It is the shorter side, but at least half the longer.
inline glm::dvec2 getXYScale(Size size) {
    const double baseSize = std::max<double>(size.shortSide(), size.longSide() / 2.0);
    return baseSize / glm::dvec2(size.width, size.height);
}

}  // namespace zelvo
