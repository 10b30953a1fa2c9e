#pragma once

#include "core/face/face_records.h"
#include "core/geometry.h"
#include "core/scene/mesh.h"

namespace zelvo {

// The 3D face mesh is a grid over the face from hairline to chin. Each vertex is seen where the landmarks put it, and
// takes its depth from the standard face. Model space is in face units.

/// `landmark248` is complete and in picture space.
FaceMeshRecord fitFaceSurface(std::span<const glm::vec2> landmark248, Size picture);

/// The standard face's surface, with its uv as texture coordinates, for a renderer to start with.
MeshPtr makeFaceSurfaceMesh();

/// Gives such a mesh the record's vertices and normals. The same record again is no change.
void takeSurface(Mesh& mesh, const FaceMeshRecord& record);

}  // namespace zelvo
