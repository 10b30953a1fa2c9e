/*
 * Copies a mesh into a vertex and an index buffer at construction, recorded in one vertex array
 * object, and later draws ranges of it. The loop over the indices both feeds the stamp and checks
 * them, and that verdict decides whether draw does anything.
 */
#include "engine/gl/mesh_buffers.h"

#include <array>
#include <cstddef>

namespace zelvo::gl {
namespace {

/// OpenGL takes an offset into a buffer as a pointer.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    const auto vertices = mesh.vertices();
    const auto indices = mesh.indices();
    stamp_.add({reinterpret_cast<const float*>(vertices.data()), vertices.size_bytes() / sizeof(float)});
    for (const Index index : indices) {
        stamp_.add(index);
        sound_ &= index < vertices.size();
    }

    glBindVertexArray(array_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    // The vertex array must be bound by now: it records this binding and the attribute pointers
    // below, so draw has nothing else to bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    constexpr std::array offsets{offsetof(Vertex, position), offsetof(Vertex, texCoord), offsetof(Vertex, normal)};
    for (GLuint location = 0; location < offsets.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsets[location]));
    }
}

void MeshBuffers::draw(SubMesh range) const {
    if (!sound_) return;
    glBindVertexArray(array_.name());
    // A firstIndex of 6 gives offset 24, as an index takes 4 bytes.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   byteOffset(range.firstIndex * sizeof(Index)));
}

}  // namespace zelvo::gl
