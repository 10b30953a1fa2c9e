/*
 * Builds a look of one pass that reads a skin mask and takes its strength from a slider. The
 * package lists the mask among its analysis needs because the pass depends on it.
 */
#include "adjust/shaders.h"
#include "adjust/slider_binding.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {

namespace {

/// All that it does is what any slider binding does.
using TempScriptVek = ImageBusinessSlider;

void buildScene(SceneBuilder& scene) {
    scene.pass("SkinSegFilter", shaders::lookFlattering, {{"intensity", 0.0}, {"skinMask", addSkinMask(scene)}});
    // Entity and property repeat names from the pass above and have to change with them.
    scene.system<TempScriptVek>(SliderBinding{"Internal_Filter", "SkinSegFilter", "intensity"});
}

}  // namespace

Package camera_origin_eur_ame() {
    return {
        .name = "camera_origin_eur_ame",
        .summary = "Natural camera look that flatters skin",
        .controls = {slider("Internal_Filter", "Strength of the look")},
        .analysis = {.needs = {.skinMask = true}},
        .features = {sceneFeature("Origin/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
