/*
 * Turns each new face list into event records at once and into bundle keys in the next frame.
 */
#include "player/face_feed.h"

#include "core/face/face_keys.h"

namespace zelvo {

void FaceFeed::advance(Host& host) {
    const FaceList none;
    // This runs before the new list is taken, which causes the one-frame delay. A list taken in
    // frame 10 is written in frame 11, and pending() turns false in frame 12 if no other list
    // arrives.
    if (framesSinceChange_ == 0) writeFaceKeys(host.bundle, faces_ ? *faces_ : none, pictureSize_);
    if (pending()) ++framesSinceChange_;

    FaceListPtr faces = host.findings ? host.findings->faces : nullptr;
    // Lists are compared by pointer, so the same list is not described twice.
    if (faces == faces_) return;
    faces_ = std::move(faces);
    pictureSize_ = host.input->size();
    framesSinceChange_ = 0;
    if (faces_) describeFaces();
}

void FaceFeed::describeFaces() {
    faceInfo_ = {};
    genderInfo_ = {};
    const glm::vec2 size = pictureSize_.vec();
    for (const FaceRecords& face : *faces_) {
        const Box& box = face.base.faceBox;
        const FaceRect rect{box.x * size.x, (box.x + box.width) * size.x, box.y * size.y,
                            (box.y + box.height) * size.y};
        faceInfo_.faces.push_back({rect, face.base.trackedId});

        constexpr float undecided = 0.5F;
        const auto& known = face.attributes;
        genderInfo_.maleProbabilities.push_back(known ? float(known->gender == FaceAttributeRecord::male) : undecided);
        // Once set, this stays set, even when later faces have no attributes.
        gendersKnown_ |= known.has_value();
    }
}

}  // namespace zelvo
