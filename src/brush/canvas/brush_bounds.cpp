/*
 * Does the rectangle arithmetic of the brush in device space, where -1 to 1 spans the target:
 * union, overlap, snapping to pixels and building quads.
 */
#include "brush/canvas/brush_bounds.h"

#include <array>

namespace zelvo {

void expandBBox(BrushBounds& bounds, const BrushBounds& other) {
    // Empty bounds hold the largest float as min and the lowest as max, so they leave the other
    // side unchanged.
    bounds = {glm::min(bounds.min, other.min), glm::max(bounds.max, other.max)};
}

bool intersects(const BrushBounds& a, const BrushBounds& b) {
    return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.y >= b.min.y && a.min.y <= b.max.y;
}

Size snapBoundsToPixels(BrushBounds& bounds, Size grid) {
    if (bounds.empty() || grid.empty()) return {};
    // Bounds that are on the grid already, but for the rounding of a float, must stay where they are.
    constexpr double slackPixels = 0.01;
    const glm::dvec2 perUnit = glm::dvec2(grid.vec()) / 2.0;
    const auto toPixels = [&](glm::vec2 point) { return (glm::clamp(glm::dvec2(point), -1.0, 1.0) + 1.0) * perUnit; };
    // On a grid 100 wide, -0.505 to 0.5 becomes 24.75 to 75, which snaps to 24 and 75: 51 pixels,
    // or -0.52 to 0.5. Bounds wholly outside clamp to one edge and give 0 pixels.
    const glm::dvec2 first = glm::floor(toPixels(bounds.min) + slackPixels);
    const glm::dvec2 last = glm::ceil(toPixels(bounds.max) - slackPixels);
    bounds = {first / perUnit - 1.0, last / perUnit - 1.0};
    return {static_cast<int>(last.x - first.x), static_cast<int>(last.y - first.y)};
}

MeshPtr buildBoundsQuad(const BrushBounds& placed, const BrushBounds& sampled) {
    const auto corner = [&](bool right, bool top) {
        const glm::bvec2 far(right, top);
        return Vertex{{glm::mix(placed.min, placed.max, far), 0},
                      {glm::mix(sampled.min, sampled.max, far) * 0.5F + 0.5F, 0}};
    };
    return std::make_shared<Mesh>(
        std::array{corner(false, false), corner(true, false), corner(false, true), corner(true, true)},
        std::array<Index, 6>{0, 1, 2, 1, 3, 2});
}

void fitQuad(Mesh& mesh, BrushBounds bounds, Size target) {
    // Snapping changes this function's own copy, and the quad below relies on it.
    if (snapBoundsToPixels(bounds, target).empty()) return mesh.assign({}, {});
    const MeshPtr quad = buildBoundsQuad(bounds, bounds);
    mesh.assign(quad->vertices(), quad->indices());
}

}  // namespace zelvo
