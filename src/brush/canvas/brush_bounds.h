#pragma once

#include <limits>

#include "core/geometry.h"
#include "core/scene/mesh.h"

namespace zelvo {

/// A rectangle in device space. It starts empty, in such a way that it can be grown around anything.
struct BrushBounds {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    static BrushBounds whole() { return {glm::vec2(-1), glm::vec2(1)}; }

    [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
    /// The left, bottom, right and top.
    [[nodiscard]] glm::vec4 edges() const { return {min, max}; }
    bool operator==(const BrushBounds&) const = default;
};

void expandBBox(BrushBounds& bounds, const BrushBounds& other);

/// Bounds that only touch meet.
bool intersects(const BrushBounds& a, const BrushBounds& b);

/// Grows the bounds to whole pixels of a texture of that size, clips them to it, and returns their size in pixels.
Size snapBoundsToPixels(BrushBounds& bounds, Size grid);

/// A quad that lies on `placed` in its target and samples `sampled` of its source.
MeshPtr buildBoundsQuad(const BrushBounds& placed, const BrushBounds& sampled);

/// Makes the mesh a quad over the whole pixels of a target that the bounds reach, or nothing if there are none.
void fitQuad(Mesh& mesh, BrushBounds bounds, Size target);

}  // namespace zelvo
