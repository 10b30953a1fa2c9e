/*
 * Draws the brush ring as one blended quad that is little larger than the ring. The canvas holds
 * the ring's state and each record reads it afresh, so nothing here has to be told of a change.
 */
#include "brush/canvas/stroke_indicator.h"

#include "brush/canvas/brush_canvas.h"
#include "brush/shaders.h"

namespace zelvo {

StrokeIndicatorRenderer::StrokeIndicatorRenderer(const BrushCanvas& canvas) : canvas_(canvas) {
    material = makeMaterial(shaders::strokeIndicator, {}, Blend::Mix);
}

void StrokeIndicatorRenderer::record(CommandBuffer& commands, const Camera& /*camera*/) {
    const StrokeIndicator& ring = canvas_.indicator;
    if (!ring.enabled || !ring.shown) return;
    const Size size = canvas_.layer().resolution();
    const double inner = std::clamp(ring.innerDiameter / 2, 0.0, 2.0 * size.longSide());
    const glm::vec2 centre(ring.position.x, -ring.position.y);
    // Device space is two units wide, hence the factor 2: an inner radius of 20, a width of 5 and
    // a spare pixel reach 26 * 2 / 1000 = 0.052 on a canvas 1000 wide.
    const glm::vec2 reach = static_cast<float>(inner + ring.width + 1) * 2 / size.vec();
    BrushBounds area{centre - reach, centre + reach};
    if (snapBoundsToPixels(area, size).empty()) return;

    material->setAll({{"canvasSize", size.vec()},
                      {"centre", ring.position * 0.5F + 0.5F},
                      {"radii", glm::vec2(inner, inner + ring.width)},
                      {"colour", ring.colour}});
    commands.drawMesh(buildBoundsQuad(area, area), glm::mat4(1), material);
}

}  // namespace zelvo
