#include "adjust/image_effects.h"
#include "adjust/shaders.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    const TexturePtr softLuma = scene.renderTexture({}, PixelFormat::GreyReal);
    scene.pass("Pass0", shaders::softLuma, {}, {.target = softLuma, .clear = true});
    scene.pass("Pass1", shaders::sharpen, {{"strength", 0.0}, {"softLuma", softLuma}});
    scene
        .pass("SeekModeScript", shaders::colourFringe, {{"offset_x", 0.0}, {"offset_y", 0.0}},
              {.source = scene.output()})
        .attachComponent<image_sharp::SeekModeScript>();
}

}  // namespace

Package zv_image_effect_sharp() {
    return {
        .name = "zv_image_effect_sharp",
        .summary = "Sharpens, and can add colour fringes",
        .controls =
            {
                slider("Internal_Intensity", "Strength of the sharpening"),
                centredSlider("Internal_Horizontal", "Moves red to the left or right, and blue the other way"),
                centredSlider("Internal_Vertical", "Moves red up or down, and blue the other way"),
            },
        .features = {sceneFeature("Sharp/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
