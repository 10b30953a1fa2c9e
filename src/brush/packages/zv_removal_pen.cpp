/*
 * Removes what is painted over by filling it in and laying the fill over the picture. One brush
 * layer feeds both steps: the inpainting takes it to make the fill, and the final pass takes it
 * again for the composite.
 */
#include "brush/retouch/inpainting_pens.h"
#include "brush/shaders.h"

namespace zelvo::packages {
namespace {

constexpr double brushHardness = 0.7;
// What one takes the pen to: a crease on the cheek, not the nose.
constexpr double trialY = 0.42, trialFromX = 0.395, trialToX = 0.425;

void buildScene(SceneBuilder& scene) {
    const BrushLayer& layer = addFeatureBrush(scene, brushHardness);
    // The starting level of 1 gives the textured fill that the control's text promises, so keep
    // the two in step.
    const TexturePtr filled = addInpainting(scene, layer, shaders::removalFill, {{"deviceLevel", 1.0}});
    addBrushPass(scene, "final", shaders::fillComposite, {{"filled", filled}}, &layer);
}

}  // namespace

// The trial's short stroke stays between 0.395 and 0.425 across, at a height of 0.42.
Package zv_removal_pen() {
    return {
        .name = "ZV_Removal_Pen",
        .summary = "Pen that makes a small object disappear",
        .controls =
            PenControls()
                .size()
                .history()
                .highlight()
                .option("deviceLevel", "At 0 the fill is smooth and cheaper; above, as it starts, it has texture")
                .list,
        .features = {feature<BrushedEffectFeature>(std::string(RemovalPenHandlers::path), buildScene)},
        .handlers = handlers<RemovalPenHandlers>(),
        .trial = {.before = strokeSteps(trialY, trialFromX, trialToX),
                  .noNeutral = "it has no strength: the stroke is the edit",
                  .paints = true,
                  .copies = 8},
    };
}

}  // namespace zelvo::packages
