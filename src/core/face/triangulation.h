#pragma once

#include <span>
#include <vector>

#include "core/scene/mesh.h"

namespace zelvo {

/// Twice the area, positive if the corners run clockwise on a picture, whose y points down.
inline float signedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The Delaunay triangles of the chosen points, each clockwise. The points are distinct and lie near the unit square.
std::vector<Index> triangulate(std::span<const glm::vec2> points, std::span<const Index> chosen);

}  // namespace zelvo
