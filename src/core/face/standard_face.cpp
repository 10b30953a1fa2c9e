#include "core/face/standard_face.h"

#include <algorithm>
#include <numbers>

#include "core/face/face_contours.h"
#include "core/face/landmark248.h"
#include "core/face/triangulation.h"

namespace zelvo {
namespace {

using namespace landmark;

/// In face units.
constexpr float boxTop = -0.45F;

/// A point of the right half or the middle, and its mirror image.
struct MirroredPoint {
    std::size_t right;
    std::size_t left;
    float x, y;
};

// clang-format off
constexpr MirroredPoint features[]{
    // Brows: the upper edge, then the lower one.
    {38, 37, 0.17F, -0.32F}, {39, 36, 0.36F, -0.36F}, {40, 35, 0.56F, -0.375F}, {41, 34, 0.75F, -0.335F},
    {42, 33, 0.90F, -0.22F}, {68, 67, 0.18F, -0.225F}, {69, 66, 0.37F, -0.265F}, {70, 65, 0.56F, -0.285F},
    {71, 64, 0.74F, -0.265F},
    // Eyes, whose lids are parabolas.
    {58, 55, 0.275F, 0}, {59, 54, 0.425F, -0.08F}, {60, 53, 0.575F, -0.08F}, {61, 52, 0.725F, 0},
    {62, 57, 0.575F, 0.056F}, {63, 56, 0.425F, 0.056F}, {75, 72, 0.5F, -0.09F}, {76, 73, 0.5F, 0.063F},
    {77, 74, 0.5F, 0}, {105, 104, 0.5F, -0.015F},
    // Nose.
    {43, 43, 0, 0}, {44, 44, 0, 0.19F}, {45, 45, 0, 0.37F}, {46, 46, 0, 0.55F}, {49, 49, 0, 0.725F},
    {50, 48, 0.1F, 0.705F}, {51, 47, 0.19F, 0.68F}, {79, 78, 0.13F, 0.05F}, {81, 80, 0.23F, 0.47F},
    {83, 82, 0.29F, 0.62F},
    // Lips, slightly parted so that the opening has a place in the uv.
    {87, 87, 0, 0.965F}, {88, 86, 0.1F, 0.95F}, {89, 85, 0.26F, 0.994F}, {90, 84, 0.42F, 1.08F},
    {91, 95, 0.28F, 1.18F}, {92, 94, 0.14F, 1.24F}, {93, 93, 0, 1.26F}, {98, 98, 0, 1.06F},
    {99, 97, 0.18F, 1.065F}, {100, 96, 0.36F, 1.08F}, {101, 103, 0.18F, 1.095F}, {102, 102, 0, 1.1F},
};
// clang-format on

Landmarks106 makeStandardLandmarks() {
    Landmarks106 points{};
    const auto place = [&](const MirroredPoint& point) {
        points[point.left] = {-point.x, point.y};
        points[point.right] = {point.x, point.y};
    };
    // The jaw is half an ellipse. The angle speeds up towards the chin, which keeps the steps equally long.
    for (std::size_t i = 0; i <= chin; ++i) {
        const float share = float(i) / chin;
        const float angle = std::numbers::pi_v<float> / 2 * share * (0.83F + 0.17F * share * share * share);
        place({rightTemple - i, i, faceHalfWidth * std::cos(angle), faceChinDepth * std::sin(angle)});
    }
    std::ranges::for_each(features, place);
    return points;
}

std::vector<glm::vec2> makeUv() {
    Landmarks106 base{};
    std::ranges::transform(standardLandmarks(), base.begin(), faceUnitsToUv);
    return getLandmark248({.base = {.points106 = base}, .extra = traceContours(base, {1, 1})});
}

std::vector<Index> makeTriangles() {
    // The base landmarks of brows, eyes and lips lie on the finer outlines, and would only add slivers.
    std::vector<Index> chosen{noseUnderside.first, noseBase,    noseUnderside.last(), leftNoseWing,
                              rightNoseWing,       leftNostril, rightNostril};
    for (const Run run : {jaw, noseBridge, Run{extension.first, count248 - extension.first}}) {
        for (std::size_t i = 0; i < run.count; ++i) chosen.push_back(static_cast<Index>(run[i]));
    }
    const std::vector<Index> all = triangulate(standardFaceUv(), chosen);

    // The rim dips at the hairline, and the sliver that bridges the dip turns over on faces with a long nose.
    const auto onRim = [](Index point) { return point >= extension.first && point <= extension.last(); };
    std::vector<Index> kept;
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        if (!std::all_of(corner, corner + 3, onRim)) kept.insert(kept.end(), corner, corner + 3);
    }
    return kept;
}

}  // namespace

const Landmarks106& standardLandmarks() {
    static const Landmarks106 points = makeStandardLandmarks();
    return points;
}

Landmarks106 fitStandardFace(const Box& box) {
    const glm::vec2 corner(-faceHalfWidth, boxTop);
    const glm::vec2 scale = glm::vec2(box.width, box.height) / (glm::vec2(faceHalfWidth, faceChinDepth) - corner);
    Landmarks106 points = standardLandmarks();
    for (glm::vec2& point : points) point = glm::vec2(box.x, box.y) + (point - corner) * scale;
    return points;
}

Box boxAround(const Landmarks106& points) {
    glm::vec2 min = points[0], max = points[0];
    for (const glm::vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::span<const glm::vec2> standardFaceUv() {
    static const std::vector<glm::vec2> uv = makeUv();
    return uv;
}

std::span<const Index> faceTriangles() {
    static const std::vector<Index> triangles = makeTriangles();
    return triangles;
}

std::vector<Index> faceTrianglesWithin(glm::vec2 min, glm::vec2 max) {
    const std::span<const Index> all = faceTriangles();
    std::vector<Index> kept;
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        const auto at = [&](int i) { return uvToFaceUnits(standardFaceUv()[corner[i]]); };
        const glm::vec2 low = glm::min(at(0), glm::min(at(1), at(2)));
        const glm::vec2 high = glm::max(at(0), glm::max(at(1), at(2)));
        if (low.x < max.x && low.y < max.y && high.x > min.x && high.y > min.y) {
            kept.insert(kept.end(), corner, corner + 3);
        }
    }
    return kept;
}

}  // namespace zelvo
