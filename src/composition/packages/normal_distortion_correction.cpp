/*
 * Builds a package around a two-sided lens correction. The slider is centred because the
 * correction runs both ways: 0.5 is the neutral position, with inward bending below it and outward
 * bending above.
 */
#include "composition_effects/optics_compensation.h"
#include "core/package.h"

namespace zelvo::packages {

Package normal_distortion_correction() {
    const auto build = [](SceneBuilder& scene) { addLensCorrection(scene, TessoManagerLite::Slider::TwoSided); };
    return {
        .name = "normal_distortion_correction",
        .summary = "Straightens lines that the lens has bent",
        .controls = {centredSlider(std::string(TessoManagerLite::intensityTag),
                                   "Below 0.5 bends lines in towards the middle, above 0.5 outwards")},
        .features = {sceneFeature("LensCorrection/", build)},
        .trial = {.copies = 6},
    };
}

}  // namespace zelvo::packages
