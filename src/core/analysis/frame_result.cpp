/*
 * Gives a package bounds-checked access to the picture's findings and to the results of its own
 * graph's nodes. Face records go through face and node data through resultOf, so a bad index or an
 * unknown node ends as null, nullopt or -1. The object holds only references: the findings and the
 * graph have to outlive it.
 */
#include "core/analysis/frame_result.h"

namespace zelvo {
namespace {

// Picks an optional record by a pointer to the member, so that one function serves each kind. The
// face is tested first because it may be null, and the result points into the face's own optional.
template <class Record>
const Record* recordOf(const FaceRecords* face, std::optional<Record> FaceRecords::*member) {
    return face != nullptr && face->*member ? &*(face->*member) : nullptr;
}

}  // namespace

const FaceRecords* AlgorithmFrameResult::face(int index) const {
    // faceCount is 0 for a null list, so the list is dereferenced only when it exists.
    return index >= 0 && index < faceCount() ? &(*faces())[static_cast<std::size_t>(index)] : nullptr;
}

const FaceBaseRecord* AlgorithmFrameResult::faceBaseRecord(int index) const {
    const FaceRecords* records = face(index);
    return records != nullptr ? &records->base : nullptr;
}

const FaceExtraRecord* AlgorithmFrameResult::faceExtraRecord(int index) const {
    return recordOf(face(index), &FaceRecords::extra);
}

const FaceAttributeRecord* AlgorithmFrameResult::faceAttributeRecord(int index) const {
    return recordOf(face(index), &FaceRecords::attributes);
}

const FaceMeshRecord* AlgorithmFrameResult::faceMeshRecord(int index) const {
    return recordOf(face(index), &FaceRecords::mesh);
}

int AlgorithmFrameResult::trackIdOf(int trackedId) const {
    // Searching from the back lets the last entry win. With entries 7 to 1 and then 7 to 3, the id
    // 7 gives 3. The index stays in range, so face can't return null here.
    for (int index = faceCount() - 1; index >= 0; --index) {
        if (const FaceReidEntry& entry = face(index)->reid; entry.faceId == trackedId) return entry.trackId;
    }
    return -1;
}

const PetFaceRecord* AlgorithmFrameResult::petFaceRecord(int index) const {
    return index >= 0 && index < petFaceCount() ? &findings_.pets[static_cast<std::size_t>(index)] : nullptr;
}

const NodeResult* AlgorithmFrameResult::resultOf(GraphNodeRef ref) const {
    const GraphNode* node = graph_.find(ref);
    // The node keeps ownership, so the pointer lasts only as long as the node holds this result.
    return node != nullptr ? node->result.get() : nullptr;
}

const NodeInfoMap* AlgorithmFrameResult::nodeResultOf(GraphNodeRef ref) const {
    const NodeResult* result = resultOf(ref);
    return result != nullptr ? &result->info : nullptr;
}

TexturePtr AlgorithmFrameResult::nodeOutputTexture(GraphNodeRef ref, int output) const {
    const NodeResult* result = resultOf(ref);
    // The size is taken as signed, so that it compares properly with an int.
    if (result == nullptr || output < 0 || output >= std::ssize(result->outputTextures)) return nullptr;
    return result->outputTextures[static_cast<std::size_t>(output)];
}

std::optional<glm::mat4> AlgorithmFrameResult::nodeFaceTransform(GraphNodeRef ref, int face) const {
    const NodeResult* result = resultOf(ref);
    if (result == nullptr || face < 0 || face >= std::ssize(result->faceTransforms)) return std::nullopt;
    return result->faceTransforms[static_cast<std::size_t>(face)];
}

}  // namespace zelvo
