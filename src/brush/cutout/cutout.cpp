/*
 * Assembles the cut-out packages and restarts the matting sequence for their strokes. A package's
 * scene holds a canvas, a driver that supplies the strokes, and a pass that reads the canvas's
 * output texture as its mask. The painted variant builds on the general one, with touches as the
 * driver.
 */
#include "brush/cutout/cutout.h"

#include "brush/shaders.h"

namespace zelvo::cutout {
namespace {

constexpr double brushHardness = 0.85;

}  // namespace

// The count of -1 lies below every step index, so the next mask an automatic stroke sends begins
// the sequence anew. Without a table, the node's parameter is left alone as well.
void reinitInteractiveMatting(BrushCanvas& canvas, int value) {
    auto* table = canvas.entity().firstComponent<KeyValueTable>();
    if (table == nullptr) return;
    table->set(stepCountKey, -1);
    canvas.host().graph().setGraphNodeInt(mattingNode, reinitKey, value);
}

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    zelvo::stroke_vek::onStrokeStart(stroke, canvas);
    reinitInteractiveMatting(canvas, 1);
}

Package cutoutPackage(const CutoutPackage& declared, std::function<void(BrushCanvas&)> attachDriver) {
    // Both captures are copies or moved in, because the package keeps this function beyond the
    // call that made it.
    const auto buildScene = [declared, attachDriver = std::move(attachDriver)](SceneBuilder& scene) {
        BrushCanvas& canvas = attachCanvas(scene.table("Canvas").entity(), declared.script);
        canvas.settings().material->set("hardness", brushHardness);
        attachDriver(canvas);
        scene.pass("Cutout", declared.erases ? shaders::cutoutErase : shaders::cutoutKeep,
                   {{"mask", canvas.layer().outputTexture()}});
    };
    return {
        .name = declared.name,
        .summary = declared.summary,
        .controls = CanvasDriver::controls(),
        .analysis =
            {.nodes = {{.name = std::string(mattingNode.node), .method = declared.mattingMethod, .enabled = false}}},
        .features = {sceneFeature("Cutout/", buildScene)},
        .trial = {.noNeutral = "it is a cut-out", .makesAlpha = "it is a cut-out", .copies = 5},
    };
}

Package paintedCutoutPackage(const CutoutPackage& declared) {
    // The general package has only the canvas driver's controls, so they are replaced here by a
    // list that includes the brush size.
    Package package =
        cutoutPackage(declared, [](BrushCanvas& canvas) { canvas.entity().attachComponent<HostBrush>(canvas); });
    package.controls = HostBrush::controls();
    package.trial.before = strokeSteps();
    package.trial.paints = true;
    return package;
}

}  // namespace zelvo::cutout
