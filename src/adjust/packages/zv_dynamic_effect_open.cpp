/*
 * Opens on a blurred picture that clears with time, using a sized blur and a script on the blur's
 * own entity.
 */
#include "adjust/timed_effects.h"
#include "composition_effects/sized_blur.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    addSizedBlur(scene, "SeekModeScript").attachComponent<dynamic_open::SeekModeScript>();
}

}  // namespace

// The trial first sets the time to 0.2, early in the opening, when there is still a blur to see.
Package zv_dynamic_effect_open() {
    std::vector<Control> controls = TimedEffect::controls();
    controls.push_back(slider("Internal_Intensity", "How blurred the picture begins; starts at 0.25"));
    return {
        .name = "zv_dynamic_effect_open",
        .summary = "An opening that clears from a blur within two seconds",
        .controls = controls,
        .features = {sceneFeature("Open/", buildScene)},
        .trial = {.before = R"({"property": ["curTime", 0.2]})", .copies = 10},
    };
}

}  // namespace zelvo::packages
