/*
 * Offers one centred slider and a scene that joins CranialDistortion, the shared face warp and
 * AdjustIntensity.
 */
#include "reshape/crania.h"
#include "reshape/face_selection.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    scene.entity("Crania").attachComponent<CranialDistortion>();
    addWarp(scene);
    scene.system<AdjustIntensity>();
}

}  // namespace

// The slider takes its tag from AdjustIntensity, so renaming it there keeps the control in step.
Package face_crania() {
    return {
        .name = "face_crania",
        .summary = "The height of the top of the head",
        .controls = {centredSlider(std::string(AdjustIntensity::tag), "A lower or higher crown")},
        .analysis = onFaces(),
        .features = {sceneFeature("Crania/", buildScene)},
        .trial = faceWarpTrial(),
    };
}

}  // namespace zelvo::packages
