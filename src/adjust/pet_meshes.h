#pragma once

#include <string_view>
#include <vector>

#include "core/scene/mesh.h"

namespace zelvo {

/// A mesh over a pet's face, whose vertex k stands for landmark k of the pet.
struct PetMesh {
    /// Texture coordinates on the pet template.
    std::vector<glm::vec2> vertices;
    /// Three to a triangle.
    std::vector<Index> indices;
};

/// One line of numbers for each vertex, u then v, and then one of three vertex indices for each triangle. Empty lines
/// are skipped, and so is a triangle that names a vertex which the text does not have.
PetMesh parseMeshData(std::string_view data);

/// In that text form.
std::string_view catMeshText();
std::string_view dogMeshText();

}  // namespace zelvo
