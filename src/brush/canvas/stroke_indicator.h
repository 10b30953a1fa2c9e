#pragma once

#include "core/scene/renderer.h"

namespace zelvo {

class BrushCanvas;

/// The ring that shows where the brush is and how large. Lengths are in canvas pixels.
struct StrokeIndicator {
    bool enabled = false;
    double innerDiameter = 1;
    double width = 5;
    glm::vec4 colour{1};
    /// From -1 to 1 across the canvas, with y down.
    glm::vec2 position{0};
    bool shown = false;
    /// Whether the position was chosen, or is only where the ring rests.
    bool placed = false;

    void place(glm::vec2 at, bool show, bool chosen) {
        position = at;
        shown = show;
        placed = chosen;
    }
};

/// Draws the indicator of a canvas over the picture.
class StrokeIndicatorRenderer final : public Renderer {
public:
    explicit StrokeIndicatorRenderer(const BrushCanvas& canvas);

    void record(CommandBuffer& commands, const Camera& camera) override;

private:
    const BrushCanvas& canvas_;
};

}  // namespace zelvo
