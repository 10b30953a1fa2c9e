#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/host/feature.h"
#include "core/host/frame_bundle.h"

namespace zelvo {

/// The bundle's first five faces as one mesh in input pixels, for the mask passes of a general-effect feature. Until
/// there is a face it is a placeholder that covers no face. face_mesh.glsl draws it. The x of a vertex's normal is its
/// face's unit, the distance between the eyes, in pixels.
class FaceMaskMesh {
public:
    static constexpr int maxFaces = 5;
    /// What a mask pass's size uniform must start as, since an input of this size is never sent.
    static constexpr Size initialInputSize{720, 1280};

    struct Layout {
        std::vector<std::string> passes{"makeup"};
        std::string sizeUniform = "inputTextureSize";
        /// A further pass, if named, which draws only these triangles of each face. With it, the third texture
        /// coordinate is 1 on a face whose mouth is open.
        std::string teethPass;
        std::vector<Index> teethTriangles;
        /// Whether the last faces' mesh stays when there is no face, instead of the placeholder.
        bool keepsLastFaces = true;
    };

    explicit FaceMaskMesh(Layout layout);

    /// Back to the placeholder.
    void initBrcData();
    /// Sends the input size to the mask passes if it has changed, and returns whether it has.
    bool updateGEFeature(GeneralEffectFeature& feature);
    /// Builds the mesh from the bundle and hands it to the mask passes. Returns whether the bundle has a usable face.
    bool setBrcData(GeneralEffectFeature& feature);

    /// Of the last face in the mesh.
    [[nodiscard]] bool openMouth() const { return current_.openMouth; }

private:
    struct Lists {
        std::vector<Vertex> curVertexList;
        std::vector<Index> curIndexList;
        std::vector<Index> curTeethIndexList;
        bool openMouth = false;
    };

    [[nodiscard]] std::optional<Lists> build(const FrameBundle& bundle) const;

    Layout layout_;
    Lists current_;
    Size lastSize_ = initialInputSize;
    /// Timers ask several times a frame, and the faces of a still picture never change.
    std::optional<std::uint64_t> builtRevision_;
    bool hasFaces_ = false;
};

}  // namespace zelvo
