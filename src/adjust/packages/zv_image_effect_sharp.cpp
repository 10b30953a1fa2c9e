/*
 * Sharpens the picture against a blurred base made from its grey version, then shifts colours
 * apart to form fringes. Strength and both offsets start at 0, and the script sits on the entity
 * of the last pass.
 */
#include "adjust/image_effects.h"
#include "adjust/shaders.h"
#include "adjust/sharpening_base.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

/// A little wider than the tone panel's sharpness.
constexpr double sharpeningSpread = 1.1;

void buildScene(SceneBuilder& scene) {
    // Sharpening works from brightness alone, so the base is built from one grey channel of real
    // numbers.
    const TexturePtr grey = scene.renderTexture({}, PixelFormat::GreyReal);
    scene.pass("Pass0", shaders::grey, {}, {.target = grey, .clear = true});
    const TexturePtr base =
        addSharpeningBase(scene, "sharpening", addSharpeningReduction(scene, "sharpening", grey), sharpeningSpread);
    // The spread that shaped the base is also given to the shader, and the two must agree.
    scene.pass("Pass1", shaders::sharpen, {{"strength", 0.0}, {"sharpeningBase", base}, {"spread", sharpeningSpread}});
    // Reads the scene's output, so it has to follow Pass1; the fringes are then made from the
    // sharpened picture.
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
