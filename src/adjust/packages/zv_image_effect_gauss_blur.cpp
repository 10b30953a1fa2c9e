/*
 * Blurs the whole picture with a sized blur, whose entity also carries the script for the one
 * slider.
 */
#include "adjust/image_effects.h"
#include "composition_effects/sized_blur.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    addSizedBlur(scene, "SeekModeScript").attachComponent<image_blur::SeekModeScript>();
}

}  // namespace

// The package's name ends in "gaussBlur", unlike the function's; a lookup by name needs that
// spelling.
Package zv_image_effect_gauss_blur() {
    return {
        .name = "zv_image_effect_gaussBlur",
        .summary = "Blurs the whole picture",
        .controls = {slider("Internal_Intensity", "Size of the blur")},
        .features = {sceneFeature("Blur/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
