/*
 * Builds a look of one pass whose strength, uniAlpha, starts at 0 and is driven by a single
 * slider.
 */
#include "adjust/shaders.h"
#include "adjust/slider_binding.h"
#include "core/package.h"
#include "core/passes.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    addLook(scene, "SeekModeScript", shaders::lookOrigin, {{"uniAlpha", 0.0}});
    // The names are tag, entity and property, in that order; the last two have to match the pass
    // above.
    scene.system<ImageBusinessSlider>(SliderBinding{"Internal_Filter", "SeekModeScript", "uniAlpha"});
}

}  // namespace

Package camera_origin() {
    return {
        .name = "camera_origin",
        .summary = "Natural camera look with open shadows, a firm middle and a little warmth",
        .controls = {slider("Internal_Filter", "Strength of the look")},
        .features = {sceneFeature("Origin/", buildScene)},
    };
}

}  // namespace zelvo::packages
