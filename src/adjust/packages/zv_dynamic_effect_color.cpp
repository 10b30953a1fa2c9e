/*
 * Sweeps coloured light over the picture in a single pass whose entity also carries the script
 * that goes with it.
 */
#include "adjust/shaders.h"
#include "adjust/timed_effects.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    scene.pass("SeekModeScript", shaders::driftingColour).attachComponent<dynamic_color::SeekModeScript>();
}

}  // namespace

Package zv_dynamic_effect_color() {
    // Starts from the controls that timed effects share and adds its own, so a change in
    // TimedEffect::controls reaches this package too.
    std::vector<Control> controls = TimedEffect::controls();
    controls.push_back(setting("is_video", "Other than 0, loops over the clip's length instead of three seconds"));
    return {
        .name = "zv_dynamic_effect_color",
        .summary = "Coloured light that sweeps across the picture with time",
        .controls = controls,
        .features = {sceneFeature("Color/", buildScene)},
        .trial = {.noNeutral = "it is a fixed look", .copies = 10},
    };
}

}  // namespace zelvo::packages
