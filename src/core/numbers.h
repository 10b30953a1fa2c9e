#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace zelvo {

/// A slider from 0 to 1 as a strength from -1 to 1.
constexpr double twoSided(double value) {
    return 2 * value - 1;
}

/// A slider from 0 to 1 on the line from a to b; values outside extend the line.
constexpr double remap(double x, double a, double b) {
    return x * (b - a) + a;
}

constexpr bool switchedOn(double value) {
    return value > 0.5;
}

/// Rounds down. Unlike a cast this is defined for every real: the ends of int stop it, and NaN gives 0.
inline int floorToInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(std::floor(value), lowest, highest));
}

inline int ceilToInt(double value) {
    return floorToInt(std::ceil(value));
}

inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

/// The nearest float that is finite; NaN gives 0.
inline float toFiniteFloat(double value) {
    constexpr double highest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0.0F : static_cast<float>(std::clamp(value, -highest, highest));
}

inline glm::vec2 toFiniteFloats(glm::dvec2 vector) {
    return {toFiniteFloat(vector.x), toFiniteFloat(vector.y)};
}

}  // namespace zelvo
