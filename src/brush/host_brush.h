#pragma once

#include "brush/pen.h"

namespace zelvo {

/// Stands in for the app on a canvas that no script of its package drives: the controls "brush_undo", "brush_redo" and
/// "brush_clear" reach the canvas, and what makes strokes is up to the subclass.
class CanvasDriver : public ScriptComponent {
public:
    explicit CanvasDriver(BrushCanvas& canvas) : canvas_(canvas) {}

    void onStart() override;
    void onEvent(const Event& event) override;

    static std::vector<Control> controls();

protected:
    /// On a canvas that is empty, after giving it the size that suits the picture now.
    StrokePtr startStroke();

    [[nodiscard]] BrushCanvas& canvas() const { return canvas_; }

private:
    void fitCanvas();

    BrushCanvas& canvas_;
};

/// Touches make the strokes, as many picture pixels wide as the control "brush_size" says.
class HostBrush final : public CanvasDriver {
public:
    using CanvasDriver::CanvasDriver;

    void onEvent(const Event& event) override;

    static std::vector<Control> controls();

private:
    StrokePtr stroke_;
};

}  // namespace zelvo
