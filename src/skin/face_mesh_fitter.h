#pragma once

#include "core/analysis/frame_result.h"
#include "core/scene/mesh.h"

namespace zelvo {

/// Keeps a mesh of 145 points to a face on the faces of the picture: the base landmarks, seven points on the forehead
/// and a rim beyond the face. Vertices are as those of FaceMaskMesh, in input pixels, and faces follow one another.
class FaceMeshFitter {
public:
    static constexpr std::size_t pointsPerFace = 145;
    static constexpr std::size_t submeshIndicesCount = 768;
    static constexpr std::size_t maxFaces = 5;

    /// With all its slots, of which none is drawn yet.
    static MeshPtr makeMesh();

    /// Takes such a mesh. Without one it does nothing.
    explicit FaceMeshFitter(MeshPtr mesh = nullptr) : mesh_(std::move(mesh)) {}

    /// Fills the slots of the first faces, and limits the mesh's index count to them.
    void fit(const AlgorithmFrameResult& result, Size picture);

private:
    MeshPtr mesh_;
    FaceListPtr fitted_;
};

/// "uMVPMatrix": from pixels, y down, to device space.
glm::mat4 pixelToClip(Size picture);

}  // namespace zelvo
