/*
 * Builds one stroke point by point, keeps it small enough for the crop, and writes it out as text
 * for the node. addPoint drops near repeats and passes the rest to tryAcceptPoint; if a limit
 * refuses one, acceptShortened looks for the largest share of the move that still fits. The
 * points, bounds and painted area advance together when a point is stored, and the crop is worked
 * out from those bounds on each call.
 */
#include "brush/restoration/stroke_model.h"

#include <utility>

#include "core/text.h"

namespace zelvo::restoration {
namespace {

constexpr double minPointDistance = 0.004;
constexpr std::size_t maxPointCount = 256;
constexpr int searchHalvings = 12;
constexpr double leastShortenedMovePixels = 0.5;
constexpr double cropSide = algorithmInputSize;

double lengthSquared(glm::dvec2 vector) {
    return glm::dot(vector, vector);
}

std::string textOf(glm::dvec2 point) {
    return fixedText(point.x, 6) + "," + fixedText(point.y, 6);
}

}  // namespace

std::optional<glm::dvec2> StrokeModel::addPoint(glm::dvec2 point, double radius, bool force) {
    if (!force && !points_.empty() && lengthSquared(point - points_.back()) < minPointDistance * minPointDistance) {
        return std::nullopt;
    }
    // A forced point skips the distance test above but not this limit.
    if (points_.size() == maxPointCount) {
        warnOfLimit("point count=" + std::to_string(maxPointCount));
        return std::nullopt;
    }
    const std::optional<Refusal> refusal = tryAcceptPoint(point, radius, true);
    if (!refusal || acceptShortened(point, radius, *refusal)) return points_.back();
    warnOfLimit(refusal == Refusal::Extent ? "extent=" + fixedText(maxStrokeExtent, 0) + "px"
                                           : "painted area=" + std::to_string(PaintedArea::maxPaintedPixels) + "px");
    return std::nullopt;
}

std::optional<StrokeModel::Refusal> StrokeModel::tryAcceptPoint(glm::dvec2 point, double radius, bool commit) {
    const glm::dvec2 input = working_.input.vec();
    Bounds bounds{glm::max(glm::floor(point * input - radius), 0.0),
                  glm::min(glm::ceil(point * input + radius), input - 1.0)};
    if (strokeBounds_) bounds = {glm::min(bounds.min, strokeBounds_->min), glm::max(bounds.max, strokeBounds_->max)};
    // Both ends are included, hence the 1: input pixels 100 to 300 are 201 wide, or 100.5 working
    // pixels at a scale of 0.5.
    const glm::dvec2 extent = glm::dvec2(bounds.max - bounds.min + 1) * working_.scale();
    if (extent.x > maxStrokeExtent || extent.y > maxStrokeExtent) return Refusal::Extent;

    const glm::dvec2 size = working_.size.vec();
    const auto from = points_.empty() ? std::nullopt : std::optional(points_.back() * size);
    // This comes after the extent test because with commit it also records the area, and a later
    // refusal would leave that ahead of the points.
    if (!area_.tryAddPaintedArea(from, point * size, working_.size, radius * working_.brushScale(), commit)) {
        return Refusal::Area;
    }
    if (commit) {
        strokeBounds_ = bounds;
        points_.push_back(point);
    }
    return std::nullopt;
}

bool StrokeModel::acceptShortened(glm::dvec2 point, double radius, Refusal reason) {
    if (points_.empty()) return false;
    const glm::dvec2 last = points_.back();
    double low = 0;
    double high = 1;
    // If 0.3 of the move is the most that fits, 0.5 is refused, 0.25 fits, 0.375 is refused, and
    // so on, down to a gap of 1/4096. The starting low of 0 is not tested, but a move of nothing
    // is turned down below.
    for (int i = 0; i < searchHalvings; ++i) {
        const double middle = (low + high) / 2;
        (tryAcceptPoint(last + (point - last) * middle, radius, false) ? high : low) = middle;
    }
    const glm::dvec2 shortened = last + (point - last) * low;
    const double movedPixels = glm::length((shortened - last) * glm::dvec2(working_.input.vec()));
    // The search ran without commit, so it is this second test that stores the point.
    if (movedPixels < leastShortenedMovePixels || tryAcceptPoint(shortened, radius, true)) return false;
    strokeLimited_ = true;
    log_(std::string("stroke shortened: reason=") + (reason == Refusal::Extent ? "extent" : "area") +
         " share=" + fixedText(low, 6) + " point=" + textOf(shortened));
    return true;
}

void StrokeModel::warnOfLimit(const std::string& limit) {
    if (!std::exchange(strokeLimited_, true))
        log_("stroke revision=" + std::to_string(revision_) + " reached max " + limit);
}

glm::ivec2 StrokeModel::calculateCropRect() const {
    const glm::dvec2 centre = glm::dvec2(strokeBounds_->min + strokeBounds_->max) * 0.5 * working_.scale();
    // Adding 0.5 before the floor rounds to the nearest pixel. A centre at 200 puts the corner at
    // 72; one at 50 gives -78, which becomes 0. The upper bound needs working sides of at least
    // 256, which chooseWorkingSize provides.
    return glm::clamp(glm::floor(centre - cropSide / 2 + 0.5), glm::dvec2(0),
                      glm::dvec2(working_.size.vec()) - cropSide);
}

glm::dvec4 StrokeModel::cropFractions() const {
    const glm::dvec2 size = working_.size.vec();
    return {glm::dvec2(calculateCropRect()) / size, cropSide / size};
}

std::string StrokeModel::payload(double diameter) const {
    const glm::ivec2 corner = calculateCropRect();
    const glm::dvec4 crop = cropFractions();
    const std::string side = std::to_string(algorithmInputSize);
    // Phase 2 is the finger's lift and mode 0 is restoration: nothing else is ever handed over.
    std::string text = "revision=" + std::to_string(revision_) + ";phase=2;size=" + fixedText(diameter, 3) + ";mode=0";
    text += ";crop_x=" + fixedText(crop.x, 9) + ";crop_y=" + fixedText(crop.y, 9);
    text += ";crop_w=" + fixedText(crop.z, 9) + ";crop_h=" + fixedText(crop.w, 9);
    text += ";left=" + std::to_string(corner.x) + ";top=" + std::to_string(corner.y);
    text += ";width=" + side + ";height=" + side + ";points=";
    for (const char* separator = ""; const glm::dvec2 point : points_) {
        // With the corner at 372 in a width of 1000, an x of 0.5 becomes (500 - 372) / 256 = 0.5.
        // Points are stored unclipped, unlike the bounds, so they are clamped to the crop here.
        const glm::dvec2 local = (point * glm::dvec2(working_.size.vec()) - glm::dvec2(corner)) / cropSide;
        text += std::exchange(separator, "|") + textOf(glm::clamp(local, 0.0, 1.0));
    }
    return text;
}

}  // namespace zelvo::restoration
