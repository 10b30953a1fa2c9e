/*
 * Keeps control values per tag and face, and ranks the detected faces by the area of their boxes.
 */
#include "core/face/face_values.h"

#include <algorithm>

namespace zelvo {

void FaceAdjustMaps::store(std::string_view tag, double face, double value) {
    values_[std::string(tag)][face] = value;
}

void FaceAdjustMaps::storeForSelection(std::string_view tag, int currentIndex, double value) {
    if (currentIndex >= 0) return store(tag, currentIndex, value);
    // Writes ten separate entries rather than one under allFaces, so that values stored earlier
    // for single faces are replaced too.
    for (int face = 0; face < maxFaceNum; ++face) store(tag, face, value);
}

std::optional<double> FaceAdjustMaps::getValue(double face, std::string_view tag) const {
    const auto byFace = values_.find(tag);
    if (byFace == values_.end()) return std::nullopt;
    // The face's own value comes first, then the shared one.
    for (const double key : {face, double(allFaces)}) {
        if (const auto entry = byFace->second.find(key); entry != byFace->second.end()) return entry->second;
    }
    return std::nullopt;
}

FaceInfoBySize facesBySize(const AlgorithmFrameResult& result) {
    FaceInfoBySize slots;
    for (int index = 0; FaceSlot & slot : slots) {
        slot.index = index++;
        if (const FaceBaseRecord* face = result.faceBaseRecord(slot.index)) {
            slot.id = face->trackedId;
            slot.size = double(face->faceBox.width) * face->faceBox.height;
        }
    }
    // Slots without a face have size 0 and sink to the end. Each slot keeps its detection index:
    // areas of 0.02 and 0.1 put index 1 before index 0.
    std::ranges::sort(slots, std::greater(), &FaceSlot::size);
    return slots;
}

}  // namespace zelvo
