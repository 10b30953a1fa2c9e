/*
 * Recolours the picture in one pass whose entity also carries the script. Color_Mode says which of
 * seven colours the three sliders belong to, so a caller sets the mode before the values.
 */
#include "adjust/hsl.h"

#include "adjust/shaders.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    // A function's name cannot stand left of `::`, so `hsl::` reaches the namespace although the
    // package function is called the same.
    scene.pass("SeekModeScript", shaders::hsl).attachComponent<hsl::SeekModeScript>();
}

}  // namespace

Package hsl() {
    return {
        .name = "hsl",
        .summary = "Hue, saturation and brightness for each of seven colours",
        .controls =
            {
                setting("Color_Mode",
                        "The colour that the following values belong to: 1 red, 2 orange, 3 yellow, 4 green, 5 blue, "
                        "6 purple, 7 skin",
                        {.min = 1, .max = 7}),
                centredSlider("Hue", "Turns the colour towards the one before or after it in the rainbow"),
                centredSlider("Saturation", "Makes the colour greyer or more vivid"),
                centredSlider("Brightness", "Makes the colour darker or lighter"),
            },
        .features = {sceneFeature("HSL/", buildScene)},
    };
}

}  // namespace zelvo::packages
