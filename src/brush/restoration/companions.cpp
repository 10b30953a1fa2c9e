/*
 * Brings the node's restored crops into the preview material, turns control changes and lifted
 * strokes into refresh requests, and logs when strokes start and finish. The parts do not call
 * each other. A crop is tracked by its revision: once it is uploaded, the revision is written into
 * the table, where the preview finds it and composites the crop.
 */
#include "brush/restoration/companions.h"

#include "core/numbers.h"
#include "core/text.h"

namespace zelvo::restoration {
namespace {

constexpr int refreshAfterErasing = 0;
constexpr int refreshAfterReset = 1;
constexpr int refreshAfterRestoring = 2;

std::string textOf(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

void SnapLRControllerSystem::onStart() {
    table_ = find<KeyValueTable>("Table");
    if (table_ != nullptr) preview_ = table_->get("previewMaterial").valueOr<MaterialPtr>();
    // Starts with resultValid at 0, because the texture has no crop in it yet.
    if (preview_) preview_->setAll({{"resultTexture", resultTexture_}, {"resultValid", 0.0}});
}

void SnapLRControllerSystem::onUpdate(double /*seconds*/) {
    const auto frame = host().currentAlgorithmResult();
    // preview_ is obtained only through table_, so this test also covers the use of table_ further
    // down.
    const NodeInfoMap* result = frame && preview_ ? frame->nodeResultOf(node) : nullptr;
    if (result == nullptr) return;
    const double revision = result->real("commit_revision", -1);
    // Revisions have to rise: after 3, another 3 or a 2 is passed over and 4 is taken. A result
    // without a revision reads as -1, the initial value, and is passed over too.
    if (result->real("valid") == 0 || revision <= lastAppliedRevision_) return;

    const auto image = result->get("crop").valueOr<ImagePtr>();
    std::vector<float> reals;
    result->get("crop_rect").appendFloats(reals);
    const bool placed = reals.size() == 4;
    // Leaves lastAppliedRevision_ alone, so an incomplete result is looked at again in the next
    // update.
    if (!image || !placed) return log("crop skipped: image=" + textOf(image != nullptr) + " rect=" + textOf(placed));

    const glm::vec4 rect(reals[0], reals[1], reals[2], reals[3]);
    resultTexture_->uploadImage(image);
    preview_->setAll({{"resultRect", rect}, {"resultValid", 1.0}});
    lastAppliedRevision_ = revision;
    // Written after the texture and rectangle are in place, since Preview takes a higher number
    // here as the sign that a result can be drawn.
    table_->set(resultRevisionKey, revision);
    log("crop applied once: revision=" + fixedText(revision, 0) + " rect=" + listText(rect));
}

void SnapLRControllerSystem::log(std::string_view text) const {
    host().log(LogLevel::Error, text, "[ZV_SkinRestorationPen][SnapLR]");
}

HandlerResult RefreshRequests::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    const std::string_view key = keyOf(tag);
    const bool on = switchedOn(value);
    // The bare prefix is the switch, and keyOf gives an empty key for it, so the tests below do
    // not match.
    if (tag == protocolPrefix) brushEnabled_ = on;
    if (key == "brush_mode") eraser_ = on;
    if (on && (key == "brush_undo" || key == "brush_redo")) context.services().requestInnerLoopRefresh();
    if (on && key == "canvas_reset") context.services().requestInnerLoopRefresh(refreshAfterReset);
    return {};
}

void RefreshRequests::onManipulate(HostContext& context, events::TouchCode code, glm::vec2 /*position*/) {
    // Only a lifted finger asks for a refresh; moves and a cancelled touch do not.
    if (code != events::TouchCode::End || !brushEnabled_) return;
    context.services().requestInnerLoopRefresh(eraser_ ? refreshAfterErasing : refreshAfterRestoring);
}

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    inner_loop::stroke_vek::onStrokeStart(stroke, canvas);
    // The canvas makes the script for the stroke just before it starts it, and only from here can it be heard.
    log(LogLevel::Error, "stroke_vek.new called: construct=true");
    log(LogLevel::Error, "stroke_vek constructor called");
    log(LogLevel::Error, "stroke cache lifecycle started: undoTexCache=" + textOf(stroke.undoSlot.has_value()) +
                             " redoTexCache=" + textOf(stroke.redoSlot.has_value()) +
                             " stroke=true canvas=" + canvas.name + " canvasEnabled=" + textOf(canvas.enabled) +
                             " historyMode=" + textOf(canvas.historyBytes > 0));
}

void stroke_vek::onStrokeFinish() {
    // The base class finishes first, so that the bounds and the flag are logged as it leaves them.
    inner_loop::stroke_vek::onStrokeFinish();
    log(LogLevel::Error, "stroke cache lifecycle finished: strokeBBox=" + listText(stroke().bounds.edges()) +
                             " cacheFlag=" + textOf(cacheFlag()));
}

}  // namespace zelvo::restoration
