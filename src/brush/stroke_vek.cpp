/*
 * Draws a stroke piece by piece and keeps crops of the picture from before and after it for undo
 * and redo. The update step settles the change flag and the dirty area, and the render step
 * consumes that flag. New pieces are added to a coverage texture and composed over a copy of the
 * target taken at the first piece. Once the stroke is finished, the crops are cut, and from then
 * on undo and redo just paste them back.
 */
#include "brush/stroke_vek.h"

#include <utility>

namespace zelvo {
namespace {

using enum StrokeChangeFlag;

const glm::mat4 stModel(1);

}  // namespace

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    stroke_ = &stroke;
    canvas_ = &canvas;
    if (options_.logsStart) log(LogLevel::Info, "onStrokeStart()");
    if (options_.setsStrokeSize) renderMaterial()->set("strokeSize", canvas.settings().diameter());
    // targetCache_ holds the target as it was before the stroke, and outputTex_ gathers the
    // stroke's coverage in one channel.
    targetCache_ = makeRenderTexture(stroke.resolution);
    outputTex_ = makeRenderTexture(stroke.resolution, PixelFormat::Grey8);
}

void stroke_vek::onStrokeUpdate() {
    StrokeChangeFlag& flag = stroke().changeFlag;
    if (flag == Increase) flag = takeIncrement();
    if (flag != Undo && flag != Redo) return;
    if (stroke().finished) {
        // Undo and redo replace everything the stroke touched, not just its last piece.
        stroke().dirtyRect = stroke().bounds;
    } else {
        complain(LogLevel::Error, "onStrokeUpdate() stroke is unfinished.");
        flag = Unchanged;
    }
}

// Compares the newest submesh with the last one taken. With three submeshes newest is 2, so a
// subMeshIndex_ of 1 moves on to 2 and reports Increase.
StrokeChangeFlag stroke_vek::takeIncrement() {
    const StrokeMeshBuilder& generator = stroke().generator;
    const int newest = generator.subMeshCount() - 1;
    if (newest > subMeshIndex_) {
        subMeshIndex_ = newest;
        stroke().dirtyRect = generator.newestBounds();
        stroke().bounds = generator.bounds();
        return Increase;
    }
    // A finished stroke with nothing new still gets a render, in which its crops can be cut.
    if (stroke().finished && newest >= 0) return Cache;
    complain(LogLevel::Warning,
             "onStrokeUpdate() submesh is not increasing. self.subMeshIndex = " + std::to_string(subMeshIndex_));
    return Unchanged;
}

void stroke_vek::onStrokeRender(const TexturePtr& target) {
    // The flag is cleared before drawing, so that an Increase found below must have been set
    // during this call.
    const StrokeChangeFlag flag = std::exchange(stroke().changeFlag, Unchanged);
    if (flag == Increase && !cacheFlag_) drawIncrement(target);
    // A step that has set Increase again needs another frame.
    if (!stroke().finished || stroke().changeFlag == Increase) return;
    // The first render that gets here cuts the crops, and later ones can restore from them. Once
    // cacheFlag_ is set, increments are no longer drawn.
    if (!std::exchange(cacheFlag_, true)) {
        cutCrops(target);
        stroke().changeFlag = Cache;
    } else if (flag == Undo || flag == Redo) {
        restore(flag, target);
        stroke().changeFlag = Cache;
    }
}

void stroke_vek::onStrokeFinish() {
    // The crops live in the stroke's slots, so undo and redo still work without these textures and
    // the mesh.
    targetCache_ = outputTex_ = nullptr;
    stroke().generator = StrokeMeshBuilder(stroke().resolution);
}

void stroke_vek::drawIncrement(const TexturePtr& target) {
    // Must precede the first compose, or the copy would already contain part of the stroke.
    if (subMeshIndex_ == 0) rememberTarget(target);
    drawCoverage();
    compose(stroke().dirtyRect, outputTex_, target);
}

void stroke_vek::rememberTarget(const TexturePtr& target) {
    commands().copy(target, targetCache_);
}

// Draws the newest submesh alone and relies on outputTex_ keeping the earlier ones.
void stroke_vek::drawCoverage() {
    CommandBuffer& renderCmd = commands();
    renderCmd.setTarget(outputTex_);
    renderCmd.drawMesh(stroke().generator.newest(), stModel, renderMaterial(), 0, BrushSettings::coveragePass,
                       stroke().brushValues());
}

// Reads the layer from targetCache_ rather than the target, so an area covered twice is not
// composed over its own result. An area that snaps to no pixels is left out.
void stroke_vek::compose(BrushBounds area, const TexturePtr& coverage, const TexturePtr& target) {
    if (snapBoundsToPixels(area, stroke().resolution).empty()) return;
    CommandBuffer& renderCmd = commands();
    renderCmd.setTarget(target);
    renderCmd.drawMesh(buildBoundsQuad(area, area), stModel, renderMaterial(), 0, BrushSettings::composePass,
                       stroke().brushValues({{"layerTexture", targetCache_}, {"strokeTexture", coverage}}));
}

// Undo gets the picture from before the stroke and redo the one with it. This needs targetCache_,
// so it has to run before onStrokeFinish().
void stroke_vek::cutCrops(const TexturePtr& target) {
    cut(stroke().undoSlot, targetCache_);
    cut(stroke().redoSlot, target);
}

void stroke_vek::cut(std::optional<StrokeHistorySlot>& slot, const TexturePtr& source) {
    const Size size = snapBoundsToPixels(stroke().bounds, source->size());
    if (!slot || size.empty()) return;
    slot->texture = makeRenderTexture(size);
    CommandBuffer& cacheCmd = commands();
    cacheCmd.setTarget(slot->texture);
    // The quad fills the crop and samples the stroke's bounds; restore() swaps the two to paste it
    // back in place.
    cacheCmd.drawMesh(buildBoundsQuad(BrushBounds::whole(), stroke().bounds), stModel, canvas().copyMaterial(), 0, 0,
                      makePropertyBlock({{"_MainTex", source}}));
}

const std::optional<StrokeHistorySlot>& stroke_vek::slotFor(StrokeChangeFlag flag) const {
    return flag == Undo ? stroke().undoSlot : stroke().redoSlot;
}

void stroke_vek::restore(StrokeChangeFlag flag, const TexturePtr& target) {
    const std::optional<StrokeHistorySlot>& slot = slotFor(flag);
    // Without a crop the target stays as it is.
    if (!slot || !slot->texture) return;
    CommandBuffer& renderCmd = commands();
    renderCmd.setTarget(target);
    renderCmd.drawMesh(buildBoundsQuad(stroke().bounds, BrushBounds::whole()), stModel, canvas().copyMaterial(), 0, 0,
                       makePropertyBlock({{"_MainTex", slot->texture}}));
}

// Each call submits a new, still empty buffer that the caller then fills, which counts on the
// scene holding it and running it later. Buffers are submitted in the order of the calls, so
// copying, coverage and composing must be called in that order.
CommandBuffer& stroke_vek::commands() {
    const auto buffer = std::make_shared<CommandBuffer>();
    canvas().scene().submitCommands(buffer);
    return *buffer;
}

}  // namespace zelvo
