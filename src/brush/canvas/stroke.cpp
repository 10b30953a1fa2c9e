/*
 * Gathers a stroke's points, turns the newly arrived ones into sub-meshes, and supplies the brush
 * values and radius to draw them with.
 */
#include "brush/canvas/stroke.h"

namespace zelvo {

void StrokeRenderer::addPoint(glm::dvec2 point, bool end) {
    if (finished) return;
    changeFlag = StrokeChangeFlag::Increase;
    finished = end;
    processor.addPoint(point);
}

void StrokeRenderer::finish() {
    if (finished) return;
    // Raised even without new points, so that the script gets a render that sees the end.
    changeFlag = StrokeChangeFlag::Increase;
    finished = true;
}

void StrokeRenderer::buildIncrement() {
    generator.addSubMesh(processor.takePath(radius()), radius());
}

BrushBounds StrokeRenderer::incrementBounds() const {
    // Takes the path from a copy, so the points are still there for buildIncrement.
    return generator.boundsOf(StrokePointInput(processor).takePath(radius()), radius());
}

void StrokeRenderer::keepBrush() {
    keptDiameter_ = settings_.diameter();
    keptValues_ = *settings_.material;
}

PropertyBlockPtr StrokeRenderer::brushValues(const ValueMap& values) const {
    PropertyBlockPtr block = makePropertyBlock(keptValues_);
    // Values passed in replace kept ones of the same key.
    block->setAll(values);
    return block;
}

float StrokeRenderer::radius() const {
    // The largest covers any canvas from any point of it, and a float still places its edge.
    constexpr double leastDiameter = 0.01;
    constexpr double largestDiameter = 4.0 * Picture::maxSide;
    // A diameter of 40 gives 20, and 0 gives 0.005.
    return static_cast<float>(std::clamp(keptDiameter_.value_or(settings_.diameter()), leastDiameter, largestDiameter) /
                              2);
}

}  // namespace zelvo
