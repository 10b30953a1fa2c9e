#pragma once

#include "core/scene/mesh.h"
#include "engine/gl/object.h"
#include "engine/stamp.h"

namespace zelvo::gl {

/// One revision of a mesh in video memory.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);

    [[nodiscard]] Stamp stamp() const { return stamp_; }
    /// Draws nothing if the mesh has an index without a vertex.
    void draw(SubMesh range) const;

private:
    VertexArrayObject array_;
    BufferObject vertices_;
    BufferObject indices_;
    Stamp stamp_;
    bool sound_ = true;
};

}  // namespace zelvo::gl
