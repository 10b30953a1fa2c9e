/*
 * Builds a face's point list in one fixed order: the base landmarks, eight points extrapolated
 * from them, then the brow, eye and lip outlines of the optional extra record. The two index
 * tables reorder the eye and lip outlines on the way. The overload for a frame result looks up the
 * face and hands it to the other one.
 */
#include "core/face/landmark248.h"

namespace zelvo {
namespace {

constexpr std::size_t OVIX_EXTEND_POINT_NUMBER = 8;
constexpr std::array<std::size_t, OVIX_EXTEND_POINT_NUMBER> EXTENDPOINTINDEXES{34, 6, 12, 16, 20, 26, 41, 43};

constexpr std::array<std::size_t, 22> Ovixcv2stEyeMap{21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11,
                                                      0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10};
// Entry i names the source point for output i. Points 60 to 63 come last in the source but end the
// first two rows here, so 60 lands at 0, 61 at 16, 62 at 17 and 63 at 33.
constexpr std::array<std::size_t, 64> Ovixcv2stLipsMap{
    60, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 61,  //
    62, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 63,  //
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,          //
    45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

}  // namespace

std::vector<glm::vec2> getLandmark248(const FaceRecords& face) {
    const Landmarks106& base = face.base.points106;
    std::vector<glm::vec2> points;
    points.reserve(landmark::count248);
    points.assign(base.begin(), base.end());

    const glm::vec2 centre = base[landmark::noseTip];
    for (const std::size_t index : EXTENDPOINTINDEXES) {
        // The point moves away from the nose tip along its own direction: with the tip at (0.5,
        // 0.5), a landmark at (0.6, 0.4) doubles to (0.7, 0.3).
        const float multiple = index == landmark::noseRoot ? 3 : 2;
        points.push_back(centre + multiple * (base[index] - centre));
    }
    if (!face.extra) return points;

    const FaceExtraRecord& extra = *face.extra;
    if (extra.eyebrowCount > 0) {
        points.insert(points.end(), extra.leftBrow.begin(), extra.leftBrow.end());
        points.insert(points.end(), extra.rightBrow.begin(), extra.rightBrow.end());
    }
    for (const std::size_t index : Ovixcv2stEyeMap) points.push_back(extra.leftEye[index]);
    for (const std::size_t index : Ovixcv2stEyeMap) points.push_back(extra.rightEye[index]);
    if (extra.lipCount > 0) {
        for (const std::size_t index : Ovixcv2stLipsMap) points.push_back(extra.lipPoints[index]);
    }
    return points;
}

std::vector<glm::vec2> getLandmark248(const AlgorithmFrameResult& result, int index) {
    const FaceRecords* face = result.face(index);
    return face != nullptr ? getLandmark248(*face) : std::vector<glm::vec2>();
}

}  // namespace zelvo
