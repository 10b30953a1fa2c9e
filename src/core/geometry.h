#pragma once

#include <algorithm>
#include <cstddef>

#include <glm/glm.hpp>

namespace zelvo {

// Two spaces are in use. Picture space runs from (0, 0) at the top left to (1, 1), and is what shaders sample with.
// Device space runs from (-1, -1) at the bottom left to (1, 1), and is where meshes are placed.

/// Whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] int shortSide() const { return std::min(width, height); }
    [[nodiscard]] int longSide() const { return std::max(width, height); }
    [[nodiscard]] std::size_t area() const { return empty() ? 0 : std::size_t(width) * std::size_t(height); }
    [[nodiscard]] glm::vec2 vec() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

inline glm::vec2 pictureToDevice(glm::vec2 point) {
    return {2 * point.x - 1, 1 - 2 * point.y};
}

}  // namespace zelvo
