/*
 * Evens skin under a pen by blending a filtered picture into an output texture, stroke by stroke.
 * Each update sets brush values, closes a pending reset and takes a command, while the drawing
 * step renews the blur if the input changed, splits off the fine texture, blends, and clears a
 * finished stroke. Undo and redo instead copy the input to the output and suppress the next blend.
 * A separate component feeds the filter materials their steps and strengths, and a host handler
 * requests refreshes after strokes and commands.
 */
#include "brush/skin_unify_pen.h"

#include <utility>

namespace zelvo::skin_unify {
namespace {

constexpr double resetStrokeSize = 10000;
constexpr std::size_t textureSplitPass = 1;
constexpr float medianStepPixels = 2.5F;
constexpr float gaussianStepPixels = 2;

}  // namespace

void makeup_pen::prepare() {
    table_ = find<KeyValueTable>("Table");
    medianMaterial_ = materialOf("MedianFilter");
    gaussianMaterial_ = materialOf("GaussianBlur");
    gaussianBlurCamera_ = find<Camera>("gaussian_blur_camera");
    // Past this check the other methods use these members without testing them again.
    if (table_ == nullptr || !medianMaterial_ || !gaussianMaterial_ || gaussianBlurCamera_ == nullptr) return stop();
    inputTex_ = table_->texture("inputTex");
    outputTex_ = table_->texture("outputTex");
    blend().set("uOriginTex", scene().input());
    gaussianMaterial_->set("u_inputTex", scene().input());
}

void makeup_pen::onTouchEvent(const PenTouch& touch) {
    // The base class goes first, so that brushStroke already reflects this touch when it is tested
    // below.
    MultiPen::onTouchEvent(touch);
    forEachPen([&](const Pen& pen) {
        if (touch.ends() && pen.brushCanvas->enabled && pen.brushStroke) gaussianBlurCamera_->entity().visible = false;
    });
}

void makeup_pen::onUpdate(double /*seconds*/) {
    forEachPen([&](Pen& pen) {
        // During a reset the mode and size must stay as mockCanvasReset() set them, so the table's
        // values are held back until the End touch below has been sent.
        if (!mockingCanvasReset_) {
            setBrushMode(pen, roundToInt(pen.params->real("brush_mode")));
            setStrokeSize(pen);
        }
        if (takeDirty(pen)) apply(pen);
        // The flag is cleared before the touch is sent, so the next update returns to the table's
        // mode and size.
        if (std::exchange(mockingCanvasReset_, false)) onTouchEvent({PenTouch::Phase::End, {0.5, 0.5}});
        takeCommand(pen);
    });
}

// Brush, blend and median materials share one mode and have to change together.
void makeup_pen::setBrushMode(Pen& pen, int mode) {
    for (Material* material : {&pen.brushMaterial(), &blend(), medianMaterial_.get()}) material->set("brushMode", mode);
}

void makeup_pen::apply(Pen& pen) {
    blend().set("uHighLightColor", highlightColourOf(*pen.params));
    pen.brushMaterial().set("hardness", pen.params->real("brush_hardness"));
    blend().set("u" + pen.name + "BrushTexture", pen.brushLayer().outputTexture());
    medianMaterial_->set("uCurrentStrokeTexture", pen.brushLayer().outputTexture());
}

void makeup_pen::takeCommand(Pen& pen) {
    const std::string_view command = waitingCommand(pen);
    if (command.empty()) return;
    // A stroke has to reach the picture before anything can be done about it.
    if (!pen.brushCanvas->idle()) return pen.brushCanvas->finishOpenStroke();
    runCommand(pen, command);
    if (command == "canvas_reset") mockCanvasReset(pen);
    // cmdBufExec() reads this flag to leave out its blend, which would otherwise draw over the
    // copy made below.
    executeUndoRedo_ = command == "brush_undo" || command == "brush_redo";
    if (!executeUndoRedo_) return;
    auto blitInput2Output = std::make_shared<CommandBuffer>();
    blitInput2Output->copy(inputTex_, outputTex_);
    scene().submitCommands(std::move(blitInput2Output));
}

// Paints over everything with touches in reset mode. The closing End touch follows from a later
// onUpdate(), and busy() stays true until then.
void makeup_pen::mockCanvasReset(Pen& pen) {
    mockingCanvasReset_ = true;
    setBrushMode(pen, brush_mode::reset);
    pen.brushCanvas->settings().strokeSize = resetStrokeSize;
    for (const PenTouch& touch : touchesAllOver()) onTouchEvent(touch);
}

// The camera is off after the first stroke, but the picture may still be replaced.
void makeup_pen::recordOrigin(CommandBuffer& commands) {
    // An empty optional differs from any number, so the first call blurs. Later calls blur only
    // when the input's revision has changed.
    if (std::exchange(blurredRevision_, inputTex_->revision()) != inputTex_->revision()) {
        commands.copy(nullptr, gaussianBlurCamera_->target, gaussianMaterial_);
    }
    recordBlend(commands, blend().texture("uFineTex"), textureSplitPass);
}

void makeup_pen::cmdBufExec() {
    forEachPen([&](const Pen& pen) {
        const bool drawn = pen.params->real("SkipRender") <= 0 && pen.flag("brush_enable");
        blend().set("uIs" + pen.name + "Skip", drawn ? 0 : 1);
        host().exchange.outputProvisional = pen.brushCanvas->midStroke();
        // The copy and the stroke's paste stand as this frame's output.
        if (std::exchange(executeUndoRedo_, false)) return;

        auto commands = std::make_shared<CommandBuffer>();
        // The fine texture must be renewed before the blend is recorded.
        recordOrigin(*commands);
        recordBlend(*commands, outputTex_);
        // The clear comes after the blend, so the finished stroke is in the output before its
        // layer is wiped.
        if (pen.brushStroke && pen.brushStroke->finished) recordLayerClear(*commands, pen.brushLayer());
        scene().submitCommands(std::move(commands));
    });
}

void acne_remove::onStart() {
    table_ = find<KeyValueTable>("Table");
    median_ = materialOf("MedianFilter");
    gaussian_ = materialOf("GaussianBlur");
    if (table_ != nullptr) blend_ = table_->get("blendMaterial").valueOr<MaterialPtr>();
}

void acne_remove::onUpdate(double /*seconds*/) {
    // blend_ is read from the table, so a non-null blend_ also means that table_ was found.
    if (!blend_ || !median_ || !gaussian_) return;
    const glm::vec2 pixel = 1.0F / scene().input()->size().vec();
    const double highFq = std::max(table_->real("high_fq"), 0.0);
    const double threshold = std::clamp(table_->real("threshold"), 0.0, 255.0);
    // The limited values are written back, so the table holds what the filters use.
    table_->set("high_fq", highFq);
    table_->set("threshold", threshold);

    median_->set("u_inputTex", table_->get("RT1"));
    median_->set("u_texelStep", medianStepPixels * pixel);
    // Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2.
    median_->set("u_threshold", threshold / 255);
    const auto setAxis = [&](Material& material, glm::vec2 axis) {
        // The 0.5 keeps sigma above zero when high_fq is 0; a high_fq of 10 gives 2.
        material.set("u_sigma", 0.15 * highFq + 0.5);
        material.set("u_texelStep", gaussianStepPixels * pixel * axis);
        material.set("u_kernelSize", highFq);
    };
    // The blur is split by axis: gaussian_ steps horizontally, and blend_ steps vertically and is
    // given GaussianBlurRT. On a picture 1000 pixels wide the horizontal step is 0.002.
    setAxis(*gaussian_, {1, 0});
    setAxis(*blend_, {0, 1});
    blend_->set("u_gaussianBlurTex", table_->get("GaussianBlurRT"));
}

HandlerResult RefreshRequests::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    const std::string_view key = penKeyOf(tag, penTag);
    if (key == "brush_undo" || key == "brush_redo") context.services().requestInnerLoopRefresh();
    if (key == "canvas_reset") context.services().requestInnerLoopRefresh(1);
    if (tag == penTag) brushEnabled_ = switchedOn(value);
    return {};
}

void RefreshRequests::onManipulate(HostContext& context, events::TouchCode code, glm::vec2 /*position*/) {
    // Begin and move touches ask for nothing, nor does the end of a touch while the pen is off.
    if (code == events::TouchCode::End && brushEnabled_) context.services().requestInnerLoopRefresh();
}

}  // namespace zelvo::skin_unify
