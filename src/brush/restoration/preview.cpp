/*
 * Redraws the output after the camera when it was invalidated or when the table holds a newer
 * result revision. A result is shown in one draw: that draw notes the revision, and withdrawResult
 * hides the crop in the next update and counts it as composited. The output is marked as
 * provisional while the mask in it still waits for a result or for the canvas.
 */
#include "brush/restoration/preview.h"

#include <utility>

namespace zelvo::restoration {

Preview::Preview(const KeyValueTable& table, BrushCanvas& canvas)
    : table_(table),
      canvas_(canvas),
      material_(table.get("previewMaterial").valueOr<MaterialPtr>()),
      mesh_(table.get("previewMesh").valueOr<MeshPtr>()),
      inputTex_(table.texture("inputTex")),
      outputTex_(table.texture("outputTex")) {
    // The material may be null here; the owner checks complete() before using the object.
    if (!complete()) return;
    material_->set("originTexture", canvas.scene().input());
    material_->set("brushTexture", canvas.layer().outputTexture());
}

void Preview::setMask(Mask mask) {
    mask_ = mask;
    invalidate();
}

void Preview::clearBrushLayerOutput() {
    auto commands = std::make_shared<CommandBuffer>();
    recordLayerClear(*commands, canvas_.layer());
    canvas_.scene().submitCommands(std::move(commands));
    setMask(Mask::None);
}

void Preview::yieldToHistory() {
    material_->set("resultValid", 0.0);
    if (mask_ != Mask::None) clearBrushLayerOutput();
    // Takes back the flag, which clearBrushLayerOutput may just have set through setMask. The draw
    // it stood for becomes a plain copy of the input, made before the canvas runs its command.
    if (!std::exchange(needsRender_, false)) return;
    auto commands = std::make_shared<CommandBuffer>();
    commands->copy(inputTex_, outputTex_);
    canvas_.scene().submitCommands(std::move(commands));
    canvas_.host().exchange.outputProvisional = false;
}

void Preview::withdrawResult() {
    if (!pendingResultDisableRevision_) return;
    material_->set("resultValid", 0.0);
    lastCompositedRevision_ = *std::exchange(pendingResultDisableRevision_, std::nullopt);
}

void Preview::renderPreviewAfterCamera() {
    const double revision = table_.real(resultRevisionKey, -1);
    // Both sides start at -1, so nothing waits until a revision of 0 or more is in the table.
    const bool resultWaits = revision > lastCompositedRevision_;
    if (!needsRender_ && !resultWaits) return;
    if (resultWaits) pendingResultDisableRevision_ = revision;
    // The canvas may not have come to the stroke's end yet.
    const bool drawn = canvas_.idle();
    // Asks for another draw while the canvas is still working on a lifted stroke. During painting,
    // the owner invalidates in each frame instead.
    needsRender_ = !drawn && mask_ != Mask::Painting;

    // A lifted stroke stays what it was, even if the app has switched modes since.
    const PropertyBlockPtr block = makePropertyBlock();
    if (mask_ == Mask::Restoring || mask_ == Mask::Erased) block->set("brushMode", mask_ == Mask::Erased ? 1 : 0);
    if (resultWaits || mask_ == Mask::Erased) block->set("showHighlight", 0.0);

    auto commands = std::make_shared<CommandBuffer>();
    commands->setTarget(outputTex_);
    commands->drawMesh(mesh_, glm::mat4(1), material_, 0, 0, block);
    canvas_.scene().submitCommands(std::move(commands));
    // A lifted restoring stroke stays provisional until its crop is drawn, an erased one until the
    // canvas is idle.
    canvas_.host().exchange.outputProvisional =
        !(mask_ == Mask::None || resultWaits || (mask_ == Mask::Erased && drawn));
}

}  // namespace zelvo::restoration
