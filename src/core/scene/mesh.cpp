/*
 * Keeps triangle geometry in one vertex list and one index list, which sub-meshes divide into
 * runs. Changes to the two lists raise the revision, so a holder of derived data can tell that it
 * is stale. Limiting how much of a sub-mesh is drawn leaves the revision alone.
 */
#include "core/scene/mesh.h"

#include <algorithm>
#include <array>

namespace zelvo {
namespace {

const std::array<Vertex, 4> quadVertices{{
    {{-1, -1, 0}, {0, 0, 0}},
    {{1, -1, 0}, {1, 0, 0}},
    {{-1, 1, 0}, {0, 1, 0}},
    {{1, 1, 0}, {1, 1, 0}},
}};
constexpr std::array<Index, 6> quadIndices{0, 1, 2, 1, 3, 2};

}  // namespace

void Mesh::assign(std::span<const Vertex> vertices, std::span<const Index> indices) {
    // Comes before the comparison, so that even unchanged geometry gets back the full range that
    // setIndexCount may have cut.
    subMeshes_.assign(1, {0, indices.size()});
    if (std::ranges::equal(vertices, vertices_) && std::ranges::equal(indices, indices_)) return;
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    ++revision_;
}

void Mesh::addSubMesh(std::span<const Vertex> vertices, std::span<const Index> indices) {
    subMeshes_.push_back({indices_.size(), indices.size()});
    // Needs the vertex count from before the insertion below: after a quad of 4 vertices, the next
    // sub-mesh's index 0 is stored as 4.
    for (const Index index : indices) indices_.push_back(static_cast<Index>(vertices_.size()) + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    ++revision_;
}

void Mesh::setIndexCount(std::size_t subMesh, std::size_t count) {
    if (subMesh >= subMeshes_.size()) return;
    subMeshes_[subMesh].indexCount = std::min(count, indices_.size() - subMeshes_[subMesh].firstIndex);
}

std::span<Vertex> Mesh::editVertices() {
    // Raised before the caller writes, so later writes through a kept span would go unnoticed.
    ++revision_;
    return vertices_;
}

bool Mesh::isFullScreenQuad() const {
    return subMeshes_.size() == 1 && subMeshes_[0].indexCount == quadIndices.size() &&
           std::ranges::equal(vertices_, quadVertices) && std::ranges::equal(indices_, quadIndices);
}

MeshPtr makeFullScreenQuad() {
    return std::make_shared<Mesh>(quadVertices, quadIndices);
}

}  // namespace zelvo
