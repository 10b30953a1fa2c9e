#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "core/value.h"

namespace zelvo {

/// Shaders with a vertex stage of their own may give `texCoord` and `normal` any meaning.
struct Vertex {
    glm::vec3 position{};
    glm::vec3 texCoord{};
    glm::vec3 normal{};
    bool operator==(const Vertex&) const = default;
};

using Index = std::uint32_t;

/// A run of the mesh's indices, three to a triangle.
struct SubMesh {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(std::span<const Vertex> vertices, std::span<const Index> indices) { assign(vertices, indices); }

    /// Replaces the geometry with one sub-mesh. The same geometry again keeps the revision, so a script may rebuild
    /// its mesh in every frame without causing a redraw.
    void assign(std::span<const Vertex> vertices, std::span<const Index> indices);
    /// Appends a sub-mesh, whose indices count from its own first vertex.
    void addSubMesh(std::span<const Vertex> vertices, std::span<const Index> indices);
    /// Limits how much of a sub-mesh is drawn.
    void setIndexCount(std::size_t subMesh, std::size_t count);
    /// For changes in place; asking for it counts as a change.
    [[nodiscard]] std::span<Vertex> editVertices();

    [[nodiscard]] std::span<const Vertex> vertices() const { return vertices_; }
    [[nodiscard]] std::span<const Index> indices() const { return indices_; }
    [[nodiscard]] std::span<const SubMesh> subMeshes() const { return subMeshes_; }
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    /// Whether this is the full-screen quad, which leaves nothing of what its target held.
    [[nodiscard]] bool isFullScreenQuad() const;

private:
    std::vector<Vertex> vertices_;
    std::vector<Index> indices_;
    std::vector<SubMesh> subMeshes_;
    std::uint64_t revision_ = 0;
};

/// Appends the two triangles of one cell of a grid of vertices that is stored row by row.
inline void addGridCell(std::vector<Index>& indices, Index first, Index rowLength) {
    for (const Index step : {0U, 1U, rowLength, 1U, rowLength + 1, rowLength}) indices.push_back(first + step);
}

/// The square over all of device space, with texture coordinates from (0, 0) at its bottom left to (1, 1).
MeshPtr makeFullScreenQuad();

}  // namespace zelvo
