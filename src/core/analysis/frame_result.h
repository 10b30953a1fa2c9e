#pragma once

#include <optional>

#include "core/analysis/algorithm_graph.h"
#include "core/face/face_records.h"

namespace zelvo {

/// How to even out the skin of one face.
struct SkinUnifyRecord {
    /// A face patch, as skin/shaders/lib/face_patch.glsl reads it.
    ImagePtr image;
    Size sourceSize;
    /// From a pixel of the image to one of the source picture, both counted from the centre of the first.
    glm::mat3x2 matrix{1};
};

/// The subject of the picture, cut out from its background.
struct BackgroundMattingRecord {
    /// Around the subject.
    Box resultRect;
    /// Grey8, white on the subject, covering the picture at a size of its own.
    ImagePtr mask;
    /// Grey8, 0 on the subject, a step behind it just beyond, and growing with the distance from it to 1 at half the
    /// picture's longer side: a depth map for a package that has no better one.
    ImagePtr depth;
};

/// A pet's face, as the app gave it.
struct PetFaceRecord {
    /// 1 cat, 2 dog; other values can occur.
    int type = 0;
    Box rect;
    std::vector<glm::vec2> points;
};

/// What the analysis found in the input picture. All packages of a player see the same.
struct PictureFindings {
    /// Null if the app gave none and no package asked.
    FaceListPtr faces;
    /// Masks cover the picture at any size. Null where there is none or no package asked.
    ImagePtr skinMask;
    ImagePtr hairMask;
    /// Nothing where there is no subject, or no package asked.
    std::optional<BackgroundMattingRecord> subject;
    /// Only those that the app gave.
    std::vector<PetFaceRecord> pets;
    /// Empty if no package asked.
    std::vector<SkinUnifyRecord> skinUnify;
};

/// One package's view of the frame's analysis. What it hands out by pointer is valid until the next frame.
class AlgorithmFrameResult {
public:
    AlgorithmFrameResult(const PictureFindings& findings, const AlgorithmGraph& graph)
        : findings_(findings), graph_(graph) {}

    [[nodiscard]] int faceCount() const { return faces() ? static_cast<int>(faces()->size()) : 0; }
    /// May be null. Keep it to find out later whether the faces have changed.
    [[nodiscard]] const FaceListPtr& faces() const { return findings_.faces; }
    // By detection index; null if there is no such face, or it has no such record.
    [[nodiscard]] const FaceRecords* face(int index) const;
    [[nodiscard]] const FaceBaseRecord* faceBaseRecord(int index) const;
    [[nodiscard]] const FaceExtraRecord* faceExtraRecord(int index) const;
    [[nodiscard]] const FaceAttributeRecord* faceAttributeRecord(int index) const;
    [[nodiscard]] const FaceMeshRecord* faceMeshRecord(int index) const;
    /// What re-identification makes of a tracked id: the track id of the last entry for it, or -1.
    [[nodiscard]] int trackIdOf(int trackedId) const;

    [[nodiscard]] const ImagePtr& skinMask() const { return findings_.skinMask; }
    [[nodiscard]] const ImagePtr& hairMask() const { return findings_.hairMask; }
    [[nodiscard]] const std::vector<SkinUnifyRecord>& skinUnifyRecords() const { return findings_.skinUnify; }
    [[nodiscard]] const BackgroundMattingRecord* backgroundMattingRecord() const {
        return findings_.subject ? &*findings_.subject : nullptr;
    }
    [[nodiscard]] int petFaceCount() const { return static_cast<int>(findings_.pets.size()); }
    /// Null if there is no such pet.
    [[nodiscard]] const PetFaceRecord* petFaceRecord(int index) const;

    // Each of these gives nothing if the node produced no such thing in this frame.
    [[nodiscard]] const NodeInfoMap* nodeResultOf(GraphNodeRef ref) const;
    [[nodiscard]] TexturePtr nodeOutputTexture(GraphNodeRef ref, int output) const;
    [[nodiscard]] std::optional<glm::mat4> nodeFaceTransform(GraphNodeRef ref, int face) const;

private:
    [[nodiscard]] const NodeResult* resultOf(GraphNodeRef ref) const;

    const PictureFindings& findings_;
    const AlgorithmGraph& graph_;
};

}  // namespace zelvo
