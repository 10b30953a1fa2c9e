/*
 * Runs several makeup pens whose layers meet in one blend material, where each pen has uniforms
 * built from its name. Parameters are stored first; onUpdate then applies them to the pens that
 * are dirty. The blend is recorded in prepare, and cmdBufExec refreshes its inputs and submits it.
 * In editor builds each canvas also shows a ring, placed by touches or by a countdown after a
 * change.
 */
#include "brush/makeup_pen.h"

namespace zelvo {
namespace {

/// The ring's time counts down, and a hundredth of it is the ring's opacity.
constexpr const char* circleTimeKey = "circle_canvas_time";
constexpr double circleStartTime = 200;
// From 200 the alpha starts at 2, falls to 1 after 20 updates, and the ring is hidden after 40.
constexpr double circleTimeStep = 5;
constexpr glm::vec2 canvasCentre(0);

void clearCircle(StrokeIndicator& ring) {
    ring.colour = glm::vec4(1);
    ring.place(canvasCentre, false, false);
}

void clickCircle(StrokeIndicator& ring, glm::dvec2 device) {
    // The touch has y up and the ring has y down, hence the sign.
    ring.place({toFiniteFloat(device.x), toFiniteFloat(-device.y)}, true, true);
}

void startCircle(ValueMap& params) {
    params.set(circleTimeKey, circleStartTime);
}

// The key's presence marks a running countdown. The update that finds the time at zero hides the
// ring, resets its alpha to 1 and stores an empty value in place of the time.
void updateCircle(ValueMap& params, StrokeIndicator& ring) {
    if (!params.has(circleTimeKey)) return;
    const double time = params.real(circleTimeKey);
    const bool shown = time > 0;
    ring.colour = {1, 1, 1, shown ? 0.01 * time : 1};
    ring.place(canvasCentre, shown, true);
    params.set(circleTimeKey, shown ? Value(time - circleTimeStep) : Value());
}

}  // namespace

void makeup_pen::prepare() {
    // May find nothing, so every use of the blur component checks for null.
    blurComponent_ = find<Script>(blurEntity);
    blend().set("uInputTexture", scene().input());
    blend().set("uInputResolution", glm::vec3(scene().input()->size().vec(), 1));
    recordBlend(*commandBuffer_, camera().target);
}

void makeup_pen::onParameter(std::string_view tag, double value) {
    // While every pen is disabled, parameter changes are dropped and not kept for later.
    bool anyOn = false;
    forEachPen([&](const Pen& pen) { anyOn |= pen.flag("brush_enable"); });
    if (anyOn) MultiPen::onParameter(tag, value);
}

void makeup_pen::onKey(Pen& pen, std::string_view key) {
    // Enough for one round of blur: the next update counts 2 down to 1 before apply, which shows
    // the blur if the pen is dirty, and the update after that reaches 0 and hides it.
    if (key == "blur_level") pen.params->set("blurCount", 2.0);
}

void makeup_pen::onTouchEvent(const PenTouch& touch) {
    MultiPen::onTouchEvent(touch);
    if (!host().isEditorBuild()) return;
    const bool down = touch.phase == PenTouch::Phase::Begin || touch.phase == PenTouch::Phase::Move;
    forEachPen([&](Pen& pen) {
        // Each ring is cleared first, so a lift hides it, and so does a canvas that is not
        // enabled.
        clearCircle(pen.brushCanvas->indicator);
        if (down && pen.brushCanvas->enabled) clickCircle(pen.brushCanvas->indicator, touch.device());
    });
}

void makeup_pen::onUpdate(double /*seconds*/) {
    forEachPen([&](Pen& pen) {
        // Counting comes before apply, since apply shows the blur for any count still above zero;
        // the other order would let it show at a count that is about to end.
        countDownBlur(pen);
        if (takeDirty(pen)) apply(pen);
        if (const std::string_view command = waitingCommand(pen); !command.empty()) runCommand(pen, command);
        if (host().isEditorBuild()) updateCircle(*pen.params, pen.brushCanvas->indicator);
    });
}

void makeup_pen::countDownBlur(Pen& pen) {
    const double count = pen.params->real("blurCount");
    if (count <= 0) return;
    pen.params->set("blurCount", count - 1);
    if (count == 1 && blurComponent_ != nullptr) blurComponent_->entity().visible = false;
}

void makeup_pen::apply(Pen& pen) {
    const ValueMap& params = *pen.params;
    applyBrushColour(params, pen.brushMaterial());
    pen.brushMaterial().set("hardness", params.real("brush_hardness"));
    pen.brushMaterial().set("brushMode", roundToInt(params.real("brush_mode")));
    setStrokeSize(pen);

    const std::string uniform = "u" + pen.name;
    blend().set(uniform + "HighLightColor", highlightColourOf(params));
    blend().set(uniform + "Intensity", params.get("makeup_intensity"));
    blend().set(uniform + "TextureDensity", params.get("texture_density"));
    blend().set(uniform + "BlurLevel", params.get("blur_level"));
    if (blurComponent_ != nullptr) {
        if (params.real("blurCount") > 0) blurComponent_->entity().visible = true;
        // The blur component is shared by the pens, but only this one sets its strength.
        if (pen.name == "GlossPen") blurComponent_->fields.set("intensity", params.get("blur_level"));
    }
    // Each applied change starts the countdown again from the top.
    if (host().isEditorBuild()) startCircle(*pen.params);
}

void makeup_pen::cmdBufExec() {
    BrushBounds painted;
    forEachPen([&](const Pen& pen) {
        // A pen with an empty layer, or with SkipRender above zero, is flagged as skipped and adds
        // nothing to the painted area.
        const bool drawn = !pen.brushLayer().empty() && pen.params->real("SkipRender") <= 0;
        if (drawn) blend().set("u" + pen.name + "BrushTexture", pen.brushLayer().outputTexture());
        blend().set("uIs" + pen.name + "Skip", drawn ? 0 : 1);
        if (drawn) expandBBox(painted, pen.brushLayer().paintedBounds());
    });
    // The target starts as the picture, so only the painted part needs drawing.
    fitQuad(blendMesh(), painted, camera().target->size());
    // The quad is fitted before the recorded commands are submitted. With nothing painted they are
    // not submitted at all, and the target stays as the picture.
    if (!painted.empty()) scene().submitCommands(commandBuffer_);
}

}  // namespace zelvo
