/*
 * Describes a package in which one slider tag drives both a portrait correction computed by the
 * graph and a lens correction drawn by a scene. The tag, the graph's name and the nodes come from
 * SnapLRControllerSystem, so what is declared here matches what that system listens to and
 * controls.
 */
#include "composition_effects/optics_compensation.h"
#include "composition_effects/portrait_distortion.h"

namespace zelvo::packages {

Package face_distortion_correction() {
    // Wrapped in a lambda to fix the slider mode, which leaves a function of the scene alone, as
    // addPortraitDistortion is.
    const auto lens = [](SceneBuilder& scene) { addLensCorrection(scene, TessoManagerLite::Slider::Switch); };
    return {
        .name = "face_distortion_correction",
        .summary = "Takes the stretch of a wide-angle lens out of the faces of a portrait",
        .controls = {slider(std::string(SnapLRControllerSystem::sliderTag),
                            "The view angle of the lens to correct for, from 1 to 179 degrees"),
                     setting("is_video", "1 for a video, which is then corrected in every frame, else 0")},
        .analysis = {.needs = {.faces = true},
                     .nodes = portraitDistortionNodes(),
                     .graphIdentifier = std::string(SnapLRControllerSystem::graphName)},
        // The corrected portrait is made from the app's picture, so the lens correction comes after it.
        .features = {sceneFeature("Portrait/", addPortraitDistortion), sceneFeature("LensCorrection/", lens)},
        .trial = {.notGradual = {{std::string(SnapLRControllerSystem::sliderTag),
                                  "any value above 0 also switches on one slight lens correction"}},
                  .copies = 8},
    };
}

}  // namespace zelvo::packages
