/*
 * Describes a package with three controls and one feature, whose scene holds a single levels pass
 * and the script that goes with it.
 */
#include "adjust/black_white_level.h"

#include "adjust/shaders.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    // Chained onto the pass, so the script sits on the entity that the pass made rather than on
    // one of its own.
    scene.pass("Lscript", shaders::levels).attachComponent<Lscript>();
}

}  // namespace

Package black_white_level() {
    return {
        .name = "black_white_level",
        .summary = "Moves the light and the dark end of the picture",
        .controls =
            {
                centredSlider("white_level", "Dims or brightens the light end"),
                centredSlider("black_level", "Deepens or lifts the dark end"),
                setting("reset_params", "At 1, returns both levels to neutral", {.channel = Channel::Intensity}),
            },
        .features = {sceneFeature("Level/", buildScene)},
    };
}

}  // namespace zelvo::packages
