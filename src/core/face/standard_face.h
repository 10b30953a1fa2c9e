#pragma once

#include <span>
#include <vector>

#include "core/face/landmarks.h"
#include "core/scene/mesh.h"

namespace zelvo {

// One upright, symmetric face is the source of every face uv, triangle list and mask. Shapes on it are written in
// face units: the origin lies between the eyes, whose centres are (-0.5, 0) and (0.5, 0), and y points down. Its uv
// is the same plane scaled into the unit square. face_regions.glsl describes the same face to shaders.

inline constexpr glm::vec2 faceOriginUv{0.5F, 0.3F};
inline constexpr float uvPerFaceUnit = 0.22F;

inline glm::vec2 faceUnitsToUv(glm::vec2 point) {
    return faceOriginUv + uvPerFaceUnit * point;
}

inline glm::vec2 uvToFaceUnits(glm::vec2 uv) {
    return (uv - faceOriginUv) / uvPerFaceUnit;
}

/// In face units: from the middle to a temple, and from the eyes to the chin and to the hairline.
inline constexpr float faceHalfWidth = 1.12F, faceChinDepth = 1.82F, faceForeheadHeight = 1.1F;

/// In face units.
const Landmarks106& standardLandmarks();

/// The standard face in a box, which holds it from temple to temple and from just above the brows to the chin.
Landmarks106 fitStandardFace(const Box& box);
/// The smallest box that holds the points.
Box boxAround(const Landmarks106& points);

/// The uv of all 248 points.
std::span<const glm::vec2> standardFaceUv();

/// Clockwise triangles over the 248 points, without holes. They reach from the hairline to well beyond the jaw, and
/// have edges all along the jaw, brows, lids and lips.
std::span<const Index> faceTriangles();

/// Those that reach into a rectangle in face units, for drawing no more than an effect needs.
std::vector<Index> faceTrianglesWithin(glm::vec2 min, glm::vec2 max);

}  // namespace zelvo
