/*
 * Lets a canvas be used without an app: control changes are passed on as commands, and touches
 * become the points of strokes. The stroke in progress is kept from one event to the next, from a
 * Begin until it is finished.
 */
#include "brush/host_brush.h"

#include "brush/pen_touch.h"

namespace zelvo {

std::vector<Control> CanvasDriver::controls() {
    return PenControls().history().list;
}

void CanvasDriver::onStart() {
    fitCanvas();
}

void CanvasDriver::fitCanvas() {
    const Size picture = scene().input()->size();
    const double scale = viewportScaleFor(picture);
    canvas_.layer().setResolution(scaledUp(picture, scale));
    canvas_.settings().baseResolution = scale;
}

void CanvasDriver::onEvent(const Event& event) {
    if (const auto change = event.control()) canvas_.command(change->tag);
}

StrokePtr CanvasDriver::startStroke() {
    // The layer takes a new size only while the canvas is idle and empty; otherwise the strokes on
    // it keep the resolution they were made at.
    if (canvas_.idle() && canvas_.layer().empty()) fitCanvas();
    return canvas_.addStroke();
}

std::vector<Control> HostBrush::controls() {
    return PenControls().size().history().list;
}

void HostBrush::onEvent(const Event& event) {
    CanvasDriver::onEvent(event);
    if (const auto change = event.control(); change && change->tag == "brush_size") {
        canvas().settings().strokeSize = std::max(change->value, 1.0);
    }

    const auto touch = readTouch(event);
    if (!touch || touch->phase == PenTouch::Phase::Other) return;
    if (touch->phase == PenTouch::Phase::Begin) stroke_ = startStroke();
    // Moves that come before any Begin, or after the stroke was finished by other means, are
    // dropped.
    if (!stroke_ || stroke_->finished) return;
    stroke_->addPoint(touch->device(), touch->ends());
    stroke_->keepBrush();
}

}  // namespace zelvo
