/*
 * Uses a painted stroke as the hint for the matting node and swaps the painting for the node's
 * answer. While the finger is down, drawIncrement goes to drawAndSend, which composes the
 * coverage; the finished stroke is also reduced to a small mask and bound to the node's input.
 * Later renders look for a record and apply it, or draw and send again. The base's finish is held
 * back until the crops are cut. The step count lives in the table of the canvas's entity, so it
 * outlasts a single stroke object.
 */
#include "brush/cutout/auto_stroke.h"

#include <utility>

#include "core/numbers.h"
#include "core/shaders.h"
#include "core/text.h"

namespace zelvo::auto_cutout {
namespace {

using cutout::mattingNode;
using cutout::reinitKey;
using cutout::stepCountKey;

constexpr int maskSlot = 1;
constexpr double maskShortSide = 256;
constexpr int stepsInSequence = 7;

}  // namespace

// An empty canvas is returned as it is, since its short side would be a zero divisor. 1080 by 1920
// gives 256 by 455.
Size getAlgorithmProperSize(Size canvas) {
    if (canvas.empty()) return canvas;
    const double scale = maskShortSide / canvas.shortSide();
    return {roundToInt(canvas.width * scale), roundToInt(canvas.height * scale)};
}

// A long side up to 800 gives 0.375 and one from 6400 gives 0.484375; 3600 is halfway, at about
// 0.43.
double thresholdFor(Size matte) {
    return std::lerp(3.0 / 8, 31.0 / 64, std::clamp((matte.longSide() - 800.0) / (6400 - 800), 0.0, 1.0));
}

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    zelvo::stroke_vek::onStrokeStart(stroke, canvas);
    // The table has to exist before the restart below, which does nothing on an entity without
    // one.
    properties_ = canvas.entity().firstComponent<KeyValueTable>();
    if (properties_ == nullptr) properties_ = &canvas.entity().attachComponent<KeyValueTable>();
    // Sets the count to -1 but leaves the node's restart flag at 0. It is send() that raises the
    // flag, together with the mask that begins the sequence.
    cutout::reinitInteractiveMatting(canvas, 0);
    graph().enableGraphNode(mattingNode, true);
    if (!modelName_.empty()) graph().setGraphNodeText(mattingNode, "model_name", modelName_);
}

StrokeChangeFlag stroke_vek::takeIncrement() {
    // After the lift the base is not asked for new points: each call reports a change, because
    // drawIncrement still has to look for the answer.
    if (strokeFinished_) return StrokeChangeFlag::Increase;
    graph().setGraphNodeInt(mattingNode, reinitKey, 0);
    // A lift that adds nothing still has the mask to send.
    const StrokeChangeFlag flag = zelvo::stroke_vek::takeIncrement();
    return flag == StrokeChangeFlag::Cache ? StrokeChangeFlag::Increase : flag;
}

void stroke_vek::drawIncrement(const TexturePtr& target) {
    // Only the first render remembers the target, before anything of this stroke is composed into
    // it.
    if (!std::exchange(targetCached_, true)) {
        log(LogLevel::Info, "onStrokeRender() clear strokeTex");
        log(LogLevel::Info, "onStrokeRender() Cache target");
        rememberTarget(target);
    }
    if (strokeFinished_) {
        if (const auto record = readRecord()) return apply(*record, target);
        log(LogLevel::Error, "onStrokeRender mattingResult is nil.");
        // With no answer, an overtaken stroke keeps what was drawn; any other is drawn and sent
        // once more.
        if (stroke().overtaken) return;
    }
    drawAndSend(target);
}

void stroke_vek::drawAndSend(const TexturePtr& target) {
    renderMaterial()->set("maskMode", 0);
    stroke().keepBrush();
    drawCoverage();
    compose(stroke().dirtyRect, coverage(), target);

    // A mask goes out only for a finished stroke that touches the valid area. In the other cases
    // the slot is emptied, and a finished stroke that lies outside also leaves the change flag as
    // it was.
    const bool meets = intersects(stroke().bounds, canvas().validArea);
    if (meets || !stroke().finished) stroke().changeFlag = StrokeChangeFlag::Increase;
    if (meets && stroke().finished) return send();
    graph().bindAlgorithmInput(maskSlot, nullptr);
    if (meets) return;
    log(LogLevel::Warning, "onStrokeRender() Not intersect, strokeBBox: " + listText(stroke().bounds.edges()) +
                               " canvasValidArea: " + listText(canvas().validArea.edges()));
}

void stroke_vek::send() {
    log(LogLevel::Info, "onStrokeRender() First finish");
    const TexturePtr maskTex = makeRenderTexture(getAlgorithmProperSize(stroke().resolution));
    const std::string size =
        "w:" + std::to_string(maskTex->size().width) + " h:" + std::to_string(maskTex->size().height);
    if (!strokeFinished_) log(LogLevel::Info, "onStrokeRender() Create maskTex " + size);
    log(LogLevel::Info, "onStrokeRender() Blit strokeTex to maskTex " + size);
    // Averaged, so that a thin stroke does not slip between the mask's pixels.
    commands().copy(coverage(), maskTex, makeMaterial(shaders::reduce));

    // A count of -1, as after a stroke's start, restarts the node: -1 is sent and 0 stored, so a
    // repeated send carries 0. Counts 0 to 6 go out unchanged, while 7 is past the end and
    // restarts like -1.
    int index = floorToInt(properties_->real(stepCountKey));
    if (index <= -1 || index >= stepsInSequence) {
        index = -1;
        graph().setGraphNodeInt(mattingNode, reinitKey, 1);
    }
    graph().setGraphNodeInt(mattingNode, stepCountKey, index);
    graph().bindAlgorithmInput(maskSlot, maskTex);
    properties_->set(stepCountKey, index + 1);
}

std::optional<MattingRecord> stroke_vek::readRecord() const {
    const auto frame = canvas().host().currentAlgorithmResult();
    const NodeInfoMap* result = frame ? frame->nodeResultOf(mattingNode) : nullptr;
    const ImagePtr alpha = result != nullptr ? result->get("alpha").valueOr<ImagePtr>() : nullptr;
    if (!alpha) return std::nullopt;
    // The four numbers are the min corner, then the max corner. Without them the whole picture is
    // taken, which covers any matte.
    const auto rect = result->get("rect").valueOr(BrushBounds::whole().edges());
    return MattingRecord{alpha, {{rect.x, rect.y}, {rect.z, rect.w}}};
}

void stroke_vek::apply(const MattingRecord& record, const TexturePtr& target) {
    // The bounds grow before composing, because the painted stroke may reach beyond the object
    // found and that part has to be replaced too.
    expandBBox(stroke().bounds, record.rect);
    expandBBox(stroke().dirtyRect, record.rect);
    renderMaterial()->setAll({{"maskMode", 1}, {"threshold", thresholdFor(record.alpha->size())}});
    stroke().keepBrush();
    log(LogLevel::Info, "onStrokeRender() Set real finish");
    compose(stroke().bounds, makeTexture(record.alpha), target);
}

void stroke_vek::cutCrops(const TexturePtr& target) {
    zelvo::stroke_vek::cutCrops(target);
    onStrokeRealFinish();
}

void stroke_vek::onStrokeFinish() {
    log(LogLevel::Info, "onStrokeFinish()");
    strokeFinished_ = true;
}

void stroke_vek::onStrokeRealFinish() {
    log(LogLevel::Info, "onStrokeRealFinish()");
    zelvo::stroke_vek::onStrokeFinish();
    graph().bindAlgorithmInput(maskSlot, nullptr);
}

void stroke_vek::restore(StrokeChangeFlag flag, const TexturePtr& target) {
    // Keeps the count in step with the history: from 3, an undo makes it 2 and a redo 4.
    properties_->set(stepCountKey,
                     floorToInt(properties_->real(stepCountKey)) + (flag == StrokeChangeFlag::Undo ? -1 : 1));
    zelvo::stroke_vek::restore(flag, target);
}

}  // namespace zelvo::auto_cutout
