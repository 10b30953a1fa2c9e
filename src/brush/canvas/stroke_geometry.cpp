#include "brush/canvas/stroke_geometry.h"

#include <algorithm>
#include <cmath>

namespace zelvo {
namespace {

/// In device units. Far enough out that a stroke leaves the picture in its true direction.
constexpr double maxReach = 16;
constexpr float leastMovePixels = 0.05F;
/// A turn of more than 60 degrees between two samples is a corner that the user meant.
constexpr float cornerCosine = 0.5F;
/// The curve leaves the line between two samples by at most this share of the radius, to stay under the finger.
constexpr float maxBulge = 0.2F;
/// How far, as a share of the radius, the straight pieces may be from the curve.
constexpr float flatness = 0.01F;
/// Room for the smoothed edge, and for its spread when the mask is enlarged to the picture.
constexpr float fringePixels = 2;

glm::vec2 leftOf(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void StrokePointInput::addPoint(glm::dvec2 point) {
    samples_.push_back(glm::vec2(glm::clamp(point, -maxReach, maxReach)) * pixelsPerUnit_);
}

std::vector<glm::vec2> StrokePointInput::takePath(float radius) {
    if (samples_.empty()) return {};
    const bool first = !end_;
    std::vector<glm::vec2> path{end_.value_or(samples_.front())};
    for (const glm::vec2 sample : samples_) {
        if (glm::distance(sample, path.back()) >= leastMovePixels) appendCurve(path, sample, radius);
    }
    samples_.clear();
    end_ = path.back();
    if (path.size() == 1 && !first) path.clear();
    return path;
}

// A cubic that sets out as the last one ended, and ends as a circle through the last three samples would.
void StrokePointInput::appendCurve(std::vector<glm::vec2>& path, glm::vec2 to, float radius) {
    const glm::vec2 from = path.back();
    const float length = glm::distance(from, to);
    const glm::vec2 along = (to - from) / length;
    const glm::vec2 across = leftOf(along);

    glm::vec2 slopes(0);
    if (glm::dot(chord_, along) > cornerCosine) {
        const float steepest = 4 * maxBulge * radius / length;
        slopes =
            glm::clamp(glm::vec2(glm::dot(heading_, across), -0.5F * glm::dot(chord_, across)), -steepest, steepest);
    }
    const float bulge = length * std::max(std::abs(slopes.x), std::abs(slopes.y)) / 4;
    const int pieces = static_cast<int>(std::ceil(std::sqrt(bulge / (flatness * radius))));
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        path.push_back(from + length * t * (along + (1 - t) * (slopes.x * (1 - t) - slopes.y * t) * across));
    }
    path.push_back(to);
    chord_ = along;
    heading_ = glm::normalize(along + slopes.y * across);
}

BrushBounds StrokeMeshBuilder::boundsOf(std::span<const glm::vec2> path, float radius) const {
    const float reach = radius + fringePixels;
    BrushBounds bounds;
    for (const glm::vec2 point : path) {
        expandBBox(bounds, {(point - reach) / pixelsPerUnit_, (point + reach) / pixelsPerUnit_});
    }
    return bounds;
}

void StrokeMeshBuilder::addSubMesh(std::span<const glm::vec2> path, float radius) {
    if (path.empty()) return;
    const float reach = radius + fringePixels;
    std::vector<Vertex> vertices;
    std::vector<Index> indices;
    // A path of one point is a capsule without length: a dab.
    for (std::size_t i = path.size() == 1 ? 0 : 1; i < path.size(); ++i) {
        const glm::vec2 from = path[i == 0 ? 0 : i - 1];
        const float length = glm::distance(from, path[i]);
        const glm::vec2 along = length > 0 ? (path[i] - from) / length : glm::vec2(1, 0);
        for (const Index corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<Index>(vertices.size()) + corner);
        for (const float y : {-reach, reach}) {
            for (const float x : {-reach, length + reach}) {
                const glm::vec2 pixel = from + x * along + y * leftOf(along);
                vertices.push_back({{pixel / pixelsPerUnit_, 0}, {x, y, 0}, {length, radius, 0}});
            }
        }
    }
    newest_ = std::make_shared<Mesh>(vertices, indices);
    newestBounds_ = boundsOf(path, radius);
    expandBBox(bounds_, newestBounds_);
    ++subMeshCount_;
}

}  // namespace zelvo
