/*
 * Publishes the detected faces in the frame bundle under numbered keys, and reads a face's points
 * back with a size check. The points key decides whether a face exists, for readers and for the
 * clean-up alike.
 */
#include "core/face/face_keys.h"

#include "core/face/landmark248.h"
#include "core/face/standard_face.h"

namespace zelvo {
namespace {

std::vector<float> flattened(std::span<const glm::vec2> points, glm::vec2 scale) {
    std::vector<float> floats;
    for (const glm::vec2 point : points) floats.insert(floats.end(), {point.x * scale.x, point.y * scale.y});
    return floats;
}

}  // namespace

std::string facePointsKey(int face) {
    return "cv248points_" + std::to_string(face);
}

std::string faceIndexKey(int face) {
    return "cv248index_" + std::to_string(face);
}

std::string faceOpenMouthKey(int face) {
    return "cv248open_mouth_" + std::to_string(face);
}

std::string faceIdKey(int face) {
    return "cv248id_" + std::to_string(face);
}

BundlePoints::BundlePoints(const FrameBundle& bundle, std::string_view key) {
    const std::vector<float>* floats = bundle.readFloats(key);
    // A rejected list leaves floats_ empty, which makes the object false and its size 0. Callers
    // must test that before they index it.
    if (floats != nullptr && floats->size() >= 2 * landmark::count248 && floats->size() % 2 == 0) floats_ = *floats;
}

void writeFaceKeys(FrameBundle& bundle, const FaceList& faces, Size picture) {
    int index = 0;
    for (const FaceRecords& face : faces) {
        bundle.writeFloats(facePointsKey(index), flattened(getLandmark248(face), picture.vec()));
        bundle.writeFloats(faceIndexKey(index), {faceTriangles().begin(), faceTriangles().end()});
        bundle.writeFlag(faceOpenMouthKey(index), face.openMouth);
        bundle.writeInteger(faceIdKey(index), face.base.trackedId);
        ++index;
    }
    if (!faces.empty()) bundle.writeFloats(faceUvKey, flattened(standardFaceUv(), {1, 1}));
    // Removes faces left from a longer list, up to the first number without points. After three
    // faces, a single new one erases 1 and 2 and stops at 3, which works only while the numbers
    // have no gaps.
    for (; bundle.readFloats(facePointsKey(index)) != nullptr; ++index) {
        for (const auto keyOf : {facePointsKey, faceIndexKey, faceOpenMouthKey, faceIdKey}) bundle.erase(keyOf(index));
    }
}

}  // namespace zelvo
