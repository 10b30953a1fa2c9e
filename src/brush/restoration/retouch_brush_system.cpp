/*
 * Takes a stroke from touch to restored crop. Touches go through the stroke model, which may
 * refuse them, to the canvas; lifting the finger leaves a pending commit. Once a later frame finds
 * the canvas idle, the crops of picture and mask are bound to the graph node together with the
 * payload, and the mask layer is cleared some updates after that. New strokes and canvas commands
 * wait for their turn, and frame ids keep the steps in order.
 */
#include "brush/restoration/retouch_brush_system.h"

#include <utility>

#include "core/numbers.h"
#include "core/text.h"

namespace zelvo::restoration {
namespace {

constexpr int imageSlot = 1;
constexpr int maskSlot = 2;
/// For this many updates the working size follows the faces.
constexpr int warmupFrameCount = 10;

/// In input pixels; nothing if there is no face.
std::optional<double> getMaxFacePixelArea(const HostServices& host, Size input) {
    const auto result = host.currentAlgorithmResult();
    if (!result || result->faceCount() == 0) return std::nullopt;
    // Stays 0 if every box is empty, which still differs from the empty result without faces.
    double largest = 0;
    for (int i = 0; i < result->faceCount(); ++i) {
        const Box box = result->faceBaseRecord(i)->faceBox;
        if (box.width <= 0 || box.height <= 0) continue;
        // Multiplying by the sides of the input turns the box's fractions into pixels.
        largest = std::max(largest, widened(box.width) * input.width * widened(box.height) * input.height);
    }
    return largest;
}

}  // namespace

void RetouchBrushSystem::onComponentAdded(Component& component) {
    if (component.name == "restoration_pen_history_textures") table_ = dynamic_cast<KeyValueTable*>(&component);
    if (component.name == "FilterCamera_camera") camera_ = dynamic_cast<Camera*>(&component);
    // Must agree with the name that attachCanvas builds from the role and "_brush". If nothing
    // matches, the pointer stays null and onStart gives up.
    if (component.name == "restoration_pen_brush") canvas_ = dynamic_cast<BrushCanvas*>(&component);
}

void RetouchBrushSystem::onComponentRemoved(Component& component) {
    // The preview keeps references to the table and the canvas, so it must not outlive them. The
    // handlers for events, updates and the camera return early without it.
    if (component.name.starts_with("restoration_pen_")) preview_.reset();
}

void RetouchBrushSystem::onStart() {
    acceptPenEvents(scene());
    constexpr std::string_view failure = "preview command buffer initialization failed";
    preview_.reset();
    if (table_ == nullptr || camera_ == nullptr || canvas_ == nullptr) return log(failure);
    preview_.emplace(*table_, *canvas_);
    if (!preview_->complete() || !table_->texture("downsampleTex")) {
        preview_.reset();
        return log(failure);
    }
    inputSize_ = scene().input()->size();
    canvas_->layer().setResolution(scaledUp(inputSize_, brushCanvasScaleFor(inputSize_)));
    configureAlgorithmResolution();
    // Needs the preview and the input size, so it comes after both are set.
    applyBrushSettings();
    camera_->listenToCamera(CameraStage::AfterRender, [this] {
        if (!preview_) return;
        // The mask grows while the finger is down, so the output is drawn again in each frame.
        if (touching_) preview_->invalidate();
        preview_->renderPreviewAfterCamera();
        commitPendingStrokeAfterCamera();
    });
}

void RetouchBrushSystem::onDestroy() {
    // Releases the slots, so that the graph no longer refers to the crops of this system.
    for (const int slot : {imageSlot, maskSlot}) host().graph().bindAlgorithmInput(slot, nullptr);
}

// Events.

bool RetouchBrushSystem::strokeInFlight() const {
    // The commit hands over to the layer clear within one call, so a stroke does not look finished
    // between the two.
    return pendingStrokeCommit_ || pendingBrushLayerClearFrameId_ || resetStage_ != ResetStage::None;
}

bool RetouchBrushSystem::mustWait(const Event& event) const {
    // The reset borrows the brush, and would give it back without what was set in the meantime.
    if (resetStage_ != ResetStage::None) return true;
    const auto touch = readTouch(event);
    return touch && touch->phase == PenTouch::Phase::Begin && occupied();
}

void RetouchBrushSystem::onEvent(const Event& event) {
    if (!preview_) return;
    // Once one event waits, all later ones queue behind it, whatever they are. Otherwise a move
    // could overtake the beginning of its stroke, or a setting could reach the wrong one.
    if (!waiting_.empty() || mustWait(event)) return waiting_.push_back(event);
    handle(event);
}

void RetouchBrushSystem::handle(const Event& event) {
    if (const auto touch = readTouch(event)) return handleTouch(*touch);
    // A missing value counts as 0, which reads as off.
    onComposerEvent(event.tag(), event.argument(2).number().value_or(0));
}

void RetouchBrushSystem::onComposerEvent(std::string_view tag, double value) {
    if (tag == protocolPrefix) {
        brush_.enabled = switchedOn(value);
        // Switching the pen off in the middle of a stroke gives the stroke up.
        if (!brush_.enabled && touching_) cancelStroke();
    } else if (const std::string_view key = keyOf(tag); !key.empty()) {
        setParameter(key, value);
    } else {
        return;
    }
    applyBrushSettings();
}

void RetouchBrushSystem::setParameter(std::string_view key, double value) {
    const auto* channel = std::ranges::find(colourChannels, key, &ColourChannel::brushKey);
    if (channel != colourChannels.end()) {
        // The value sent as brush_color_r is stored under colorR, the key that pollTable reads.
        // Table and colour_ get the same clamped number, so the poll sees no change.
        table_->set(channel->highlightKey, std::clamp(value, 0.0, 1.0));
        colour_[static_cast<int>(channel - colourChannels.begin())] = static_cast<float>(std::clamp(value, 0.0, 1.0));
    } else if (key == "brush_mode") {
        brush_.eraser = switchedOn(value);
        table_->set(key, brush_.eraser ? 1 : 0);
    } else if (key == "brush_size") {
        const double scale = working_ ? std::max(working_->scale().x, working_->scale().y) : 1;
        // The app sends a diameter and a radius is kept: 60 becomes 30, and 1 becomes 1 because of
        // the lower bound.
        brush_.size = std::max(1.0, value / 2);
        // Dividing by the scale raises the cap for a reduced picture: at 0.5 it is twice the
        // full-resolution limit. The eraser has no cap, since its strokes do not go through the
        // model.
        if (!brush_.eraser) brush_.size = std::min(brush_.size, StrokeModel::maxBrushRadiusAtFullResolution / scale);
    } else if (key == "brush_hardness") {
        brush_.hardness = std::clamp(value, 0.0, 1.0);
    } else if (key != "eraser_intensity") {
        // What is left should be a command. eraser_intensity is kept out, as it would be logged as
        // unknown.
        handleCommand(key, value);
    }
}

void RetouchBrushSystem::handleCommand(std::string_view key, double value) {
    if (!switchedOn(value)) return;
    if (std::ranges::count(penCommandKeys, key) == 0) {
        return log("unknown parameter: " + std::string(key) + " value=" + fixedText(value, 3));
    }
    // There is a single slot, so a newer command replaces one that has not run yet.
    pendingCanvasCommand_ = key;
    if (key != "canvas_reset") return;
    cancelStroke();
    // The rising revision makes the text of each reset differ from the one before.
    host().graph().setGraphNodeText(node, "retouch_command",
                                    "action=reset;revision=" + std::to_string(++commandRevision_));
}

// Other scripts may drive the brush through its table.
void RetouchBrushSystem::pollTable() {
    // During a reset, brush_ holds the borrowed eraser, and the table's mode must not overwrite
    // it.
    if (resetStage_ == ResetStage::None) {
        const bool eraser = switchedOn(table_->real("brush_mode", brush_.eraser ? 1 : 0));
        const glm::vec4 colour = highlightColourOf(*table_, colour_);
        const bool changed = eraser != brush_.eraser || colour != colour_;
        brush_.eraser = eraser;
        colour_ = colour;
        if (changed) applyBrushSettings();
    }
    for (const std::string_view key : {"brush_undo", "brush_redo", "canvas_reset"}) {
        if (!switchedOn(table_->real(key))) continue;
        // Lowered before it is handled, so that one flag gives one command.
        table_->set(key, key == "canvas_reset" ? Value(0.0) : Value(false));
        handleCommand(key, 1);
    }
}

void RetouchBrushSystem::applyBrushSettings() {
    // From a radius in picture pixels to a diameter in canvas pixels: a radius of 30 at half scale
    // gives 30.
    const double diameter = brush_.size * 2 * brushCanvasScaleFor(inputSize_);
    canvas_->enabled = brush_.enabled;
    canvas_->settings().fitStrokeSize(diameter);
    canvas_->settings().material->set("hardness", resetStage_ == ResetStage::None ? brush_.hardness : 1);
    canvas_->indicator.innerDiameter = diameter;
    canvas_->indicator.colour = colour_;

    Material& preview = preview_->material();
    preview.set("highlightColor", colour_);
    preview.set("brushMode", brush_.eraser ? 1 : 0);
    // The eraser shows no highlight, and neither does a colour with zero opacity.
    preview.set("showHighlight", brush_.enabled && !brush_.eraser && colour_.a > 0 ? 1.0 : 0.0);
    if (brush_.eraser) preview.set("resultValid", 0.0);
    if (preview_->mask() == Preview::Mask::Painting) preview_->invalidate();
}

void RetouchBrushSystem::configureAlgorithmResolution() {
    // A stroke's limits, crop and payload all belong to the size that it began with.
    const bool frozen = updateFrameId_ > warmupFrameCount || touching_ || pendingStrokeCommit_;
    // The freeze applies only once there is a working size, so a picture without one can still get
    // it after the warm-up. An input of another size than the one measured at the start is left
    // alone.
    if ((working_ && frozen) || scene().input()->size() != inputSize_) return;
    DownsampleThresholds limits;
    limits = {table_->real("downsampleThreshold", limits.picture),
              table_->real("faceDownsampleThreshold", limits.face)};
    const auto chosen = chooseWorkingSize(inputSize_, getMaxFacePixelArea(host(), inputSize_), limits);
    // An unchanged size returns here, which spares the texture a resize.
    if (!chosen || (working_ && working_->size == chosen->size)) return;
    working_ = chosen;
    table_->texture("downsampleTex")->resize(chosen->size);
    log("working size: " + std::to_string(chosen->size.width) + "x" + std::to_string(chosen->size.height));
}

// Strokes.

void RetouchBrushSystem::handleTouch(const PenTouch& touch) {
    if (!brush_.enabled) return;
    // A finger beyond the edge paints on the edge: 1.2 becomes 1.
    const glm::dvec2 point = glm::clamp(touch.position, 0.0, 1.0);
    if (touch.phase == PenTouch::Phase::Begin) beginStroke(point);
    if (touch.phase == PenTouch::Phase::Cancel) cancelStroke();
    // Drops moves and ends that have no stroke, such as those that follow a cancel.
    if (!touching_) return;
    if (touch.phase == PenTouch::Phase::End) endStroke(point);
    if (touch.phase != PenTouch::Phase::Move) return;
    if (const auto accepted = addPoint(point, false)) addCanvasPoint(*accepted);
}

void RetouchBrushSystem::beginStroke(glm::dvec2 point) {
    // Lowered for one call, because touching_ freezes the working size. It is raised again before
    // the first point, which depends on a size that no longer changes.
    touching_ = false;
    configureAlgorithmResolution();
    touching_ = true;
    ++revision_;
    if (working_) model_.emplace(*working_, revision_, [this](const std::string& text) { log(text); });
    // Closes a stroke that is still open and forgets it, so that the first accepted point starts a
    // new one.
    canvas_->finishOpenStroke();
    brushStroke_ = nullptr;
    if (const auto accepted = addPoint(point, true)) addCanvasPoint(*accepted);
}

void RetouchBrushSystem::endStroke(glm::dvec2 point) {
    if (const auto accepted = addPoint(point, true)) addCanvasPoint(*accepted);
    touching_ = false;
    // The canvas stroke is opened by the first accepted point, so null means that nothing was
    // painted.
    const bool painted = brushStroke_ != nullptr;
    if (painted) std::exchange(brushStroke_, nullptr)->finish();
    preview_->setMask(brush_.eraser && painted ? Preview::Mask::Erased : Preview::Mask::Restoring);

    if (!brush_.eraser && model_ && !model_->points().empty()) {
        // The crop and payload are taken now, because the next stroke replaces the model. The id
        // tells the camera callback to wait for a later frame.
        pendingStrokeCommit_ = {updateFrameId_, model_->cropFractions(), model_->payload(brush_.size * 2)};
    } else {
        if (!brush_.eraser && !working_) log("no crop: the picture has no working size");
        // The node has nothing to do for an eraser or an empty stroke, so the layer only has to be
        // cleared.
        pendingBrushLayerClearFrameId_ = updateFrameId_;
    }
}

std::optional<glm::dvec2> RetouchBrushSystem::addPoint(glm::dvec2 point, bool force) {
    // Erasing needs no crop from the node, so its points bypass the model and its limits.
    if (brush_.eraser) return point;
    return model_ ? model_->addPoint(point, brush_.size, force) : std::nullopt;
}

void RetouchBrushSystem::addCanvasPoint(glm::dvec2 point) {
    if (!brushStroke_) brushStroke_ = canvas_->addStroke();
    // The canvas takes device coordinates: the picture's (0, 0) becomes (-1, 1) and its middle (0,
    // 0).
    brushStroke_->addPoint(PenTouch{PenTouch::Phase::Move, point}.device());
    brushStroke_->keepBrush();
    preview_->setMask(Preview::Mask::Painting);
}

void RetouchBrushSystem::cancelStroke() {
    model_.reset();
    touching_ = false;
    brushStroke_ = nullptr;
    // Empties the node's text as well, so that it no longer holds the payload of an earlier
    // stroke.
    host().graph().setGraphNodeText(node, "brush_stroke", "");
}

void RetouchBrushSystem::commitPendingStrokeAfterCamera() {
    // At least one update must lie between lifting and commit, and the canvas must be idle, or the
    // mask would lack the last dabs.
    if (!pendingStrokeCommit_ || pendingStrokeCommit_->queuedFrameId >= updateFrameId_ || !canvas_->idle()) return;
    auto commands = std::make_shared<CommandBuffer>();
    // Picture and mask are cut with the same rectangle, so that they match pixel for pixel in the
    // node.
    const auto handOver = [&](const TexturePtr& source, const TexturePtr& crop, int slot) {
        cropBlock_ =
            makePropertyBlock({{"flip", 1.0}, {"sourceRect", pendingStrokeCommit_->sourceRect}, {"_MainTex", source}});
        commands->copy(source, crop, table_->get("algorithmCropMaterial").valueOr<MaterialPtr>(), 0, cropBlock_);
        host().graph().bindAlgorithmInput(slot, crop);
    };
    handOver(table_->texture("downsampleTex"), algorithmInputTexture_, imageSlot);
    handOver(canvas_->layer().outputTexture(), algorithmMaskTexture_, maskSlot);
    scene().submitCommands(std::move(commands));
    // Set after both crops are bound, so the payload does not arrive ahead of the images it
    // describes.
    host().graph().setGraphNodeText(node, "brush_stroke", pendingStrokeCommit_->payload);
    pendingStrokeCommit_.reset();
    pendingBrushLayerClearFrameId_ = updateFrameId_;
}

// Updates.

void RetouchBrushSystem::onUpdate(double /*seconds*/) {
    if (!preview_) return;
    // Goes first because mustWait holds back every event while a reset runs. The canvas command
    // goes last, so one that an event or the table sets in this update can run at once.
    advanceCanvasReset();
    preview_->withdrawResult();
    clearLayerWhenDue();
    // Tests again for each event, since handling one can make the next wait. The event leaves the
    // queue only afterwards, as handle works on a reference to it.
    for (; !waiting_.empty() && !mustWait(waiting_.front()); waiting_.pop_front()) handle(waiting_.front());
    if (++updateFrameId_ == warmupFrameCount + 1) log("warm-up over: the working size no longer follows the faces");
    configureAlgorithmResolution();
    pollTable();
    runCanvasCommand();
}

void RetouchBrushSystem::clearLayerWhenDue() {
    // Runs before the id is raised: a clear noted in the camera callback at id 7 is not due in the
    // next update, where the id is still 7, but in the one after. A busy preview delays it
    // further.
    if (!pendingBrushLayerClearFrameId_ || updateFrameId_ <= *pendingBrushLayerClearFrameId_ || preview_->busy())
        return;
    preview_->clearBrushLayerOutput();
    pendingBrushLayerClearFrameId_.reset();
}

void RetouchBrushSystem::runCanvasCommand() {
    // A stroke has to reach the picture before anything can be done about it.
    if (pendingCanvasCommand_.empty() || strokeInFlight()) return;
    // A stroke still under the finger is not in flight by the test above, and is given up here.
    cancelStroke();
    // The command has not been taken yet, so it is tried again in the next update.
    if (!canvas_->idle()) return canvas_->finishOpenStroke();

    const std::string command = std::exchange(pendingCanvasCommand_, {});
    if (command == "canvas_reset") return mockCanvasReset();
    // Has to come before the command, or the preview's copy would cover what the canvas puts into
    // the output.
    preview_->yieldToHistory();
    canvas_->command(command);
}

// An eraser stroke over everything, which the history takes like any other.
void RetouchBrushSystem::mockCanvasReset() {
    // The radius is the longer side of the picture, while the touches lie a quarter of a side
    // apart, so the dabs cover everything.
    canvasResetSavedState_ =
        std::exchange(brush_, {.eraser = true, .size = double(inputSize_.longSide()), .hardness = 1});
    resetStage_ = ResetStage::Painting;
    applyBrushSettings();
    // Calls handleTouch directly, because onEvent would queue these touches until the reset is
    // over.
    for (const PenTouch& touch : touchesAllOver()) handleTouch(touch);
}

void RetouchBrushSystem::advanceCanvasReset() {
    // One update lifts the stroke and the next gives the brush back. endStroke reads the mode from
    // brush_, so the eraser has to stay until the stroke has ended.
    if (resetStage_ == ResetStage::Painting) {
        handleTouch({PenTouch::Phase::End, {0.5, 0.5}});
        resetStage_ = ResetStage::Restoring;
    } else if (resetStage_ == ResetStage::Restoring) {
        resetStage_ = ResetStage::None;
        brush_ = canvasResetSavedState_;
        applyBrushSettings();
    }
}

void RetouchBrushSystem::log(std::string_view text) const {
    host().log(LogLevel::Error, text, "[ZV_SkinRestorationPen][Vek]");
}

}  // namespace zelvo::restoration
