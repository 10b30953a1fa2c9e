/*
 * Each picture's faces first get their ids, by matching boxes against those kept from the picture
 * before, and are then expanded one by one into records. Points and boxes are clamped on the way
 * in, and contours, surface and mouth state are derived from the clamped points. The only state
 * between pictures is the list of last ids and boxes and the counter for new ids, so pictures must
 * come in order.
 */
#include "analysis/faces/face_tracker.h"

#include <algorithm>
#include <set>

#include "core/face/face_contours.h"
#include "core/face/face_surface.h"
#include "core/face/landmark248.h"
#include "core/face/standard_face.h"

namespace zelvo {
namespace {

/// In pictures. What is derived from points within this reach stays finite.
constexpr float maxReach = 16;
/// Of two boxes' common area to their joint one.
constexpr float minOverlap = 0.15F;

float limited(float coordinate) {
    return std::clamp(coordinate, -maxReach, maxReach);
}

Box limited(const Box& box) {
    return {limited(box.x), limited(box.y), limited(box.width), limited(box.height)};
}

float overlapOf(const Box& a, const Box& b) {
    // Equal boxes match even without any area, where the quotient below would have nothing to
    // divide by.
    if (a == b) return 1;
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    if (width <= 0 || height <= 0) return 0;
    // Two boxes of 0.2 by 0.2, one shifted sideways by 0.1, share 0.02 of a joint 0.06 and score
    // 0.33.
    return width * height / (a.width * a.height + b.width * b.height - width * height);
}

FaceRecords recordsOf(const Face& face, int id, Size picture) {
    FaceRecords records{.base = {id, limited(face.box)}, .reid = {id, face.trackId.value_or(id)}};
    Landmarks106& points = records.base.points106;
    if (face.points.empty()) {
        points = fitStandardFace(records.base.faceBox);
    } else {
        std::ranges::transform(face.points, points.begin(),
                               [](Point point) { return glm::vec2(limited(point.x), limited(point.y)); });
    }
    // The records keep shares of the picture, while contours and the mouth are measured in pixels.
    const Landmarks106 pixels = inPixels(points, picture.vec());
    records.extra = traceContours(pixels, picture.vec());
    records.mesh = fitFaceSurface(getLandmark248(records), picture);
    // A fitted standard face says nothing about the mouth, so without points it counts as closed
    // unless the caller knows better.
    records.openMouth = face.openMouth.value_or(!face.points.empty() && mouthIsOpen(pixels));
    if (face.gender != Gender::Unknown) {
        records.attributes = {face.gender == Gender::Male ? FaceAttributeRecord::male : FaceAttributeRecord::female};
    }
    return records;
}

}  // namespace

FaceListPtr FaceTracker::track(std::span<const Face> faces, Size picture) {
    faces = faces.first(std::min(faces.size(), maxFaces));
    // Must come before the list of last boxes is cleared, as the matching reads it.
    const std::vector<int> ids = idsFor(faces);
    auto list = std::make_shared<FaceList>();
    last_.clear();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        list->push_back(recordsOf(faces[i], ids[i], picture));
        last_.emplace_back(ids[i], list->back().base.faceBox);
    }
    return list;
}

std::vector<int> FaceTracker::idsFor(std::span<const Face> faces) {
    std::set<int> taken;
    // Ids that callers gave are reserved first, so that no face earlier in the list can take one
    // by overlap.
    for (const Face& face : faces) {
        if (face.id) taken.insert(*face.id);
    }
    std::vector<int> ids;
    for (const Face& face : faces) {
        std::optional<int> id = face.id;
        float best = minOverlap;
        for (const auto& [lastId, lastBox] : last_) {
            const float overlap = overlapOf(limited(face.box), lastBox);
            if (face.id || overlap <= best || taken.contains(lastId)) continue;
            best = overlap;
            id = lastId;
        }
        // The counter also steps past the id it hands out: at 3, with 3 taken, the face gets 4 and
        // the counter ends at 5.
        for (; !id; ++nextId_) {
            if (!taken.contains(nextId_)) id = nextId_;
        }
        taken.insert(*id);
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace zelvo
