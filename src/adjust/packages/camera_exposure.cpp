/*
 * Builds a look whose slider runs between two exposure limits and drives uniAlpha. The limits feed
 * both the binding and the neutral slider position, so those two stay in step.
 */
#include "adjust/shaders.h"
#include "adjust/slider_binding.h"
#include "core/package.h"
#include "core/passes.h"

namespace zelvo::packages {

namespace {

// The control's text repeats both limits as plain numbers and has to change with them. On a
// straight line between the limits, 0 stops lies at -1.325 / -2.175, about 0.609, which is the
// neutral position below.
constexpr double fewestStops = -1.325;
constexpr double mostStops = 0.85;

void buildScene(SceneBuilder& scene) {
    addLook(scene, "SeekModeScript", shaders::lookExposure, {{"uniAlpha", 0.0}});
    scene.system<ImageBusinessSlider>(SliderBinding{.tag = "Internal_Filter",
                                                    .entity = "SeekModeScript",
                                                    .property = "uniAlpha",
                                                    .minimum = fewestStops,
                                                    .maximum = mostStops,
                                                    .composerKindOnly = true});
}

}  // namespace

Package camera_exposure() {
    return {
        .name = "camera_exposure",
        .summary = "Camera look that brightens or darkens like a change of exposure",
        .controls = {slider("Internal_Filter", "Exposure, from -1.325 to +0.85 stops",
                            {.neutral = fewestStops / (fewestStops - mostStops)})},
        .features = {sceneFeature("Exposure/", buildScene)},
    };
}

}  // namespace zelvo::packages
