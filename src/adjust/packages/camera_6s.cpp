/*
 * Builds a camera look from three features: skin, a look with noise, and sharpening. Its one
 * slider concerns the skin feature; nothing in the two scenes built here listens to it.
 */
#include "adjust/grain_clock.h"
#include "adjust/shaders.h"
#include "core/passes.h"
#include "skin/skin_script.h"

namespace zelvo::packages {

namespace {

// The noise reads scene.output(), so it lies over the look that Pass0 drew before it. Its pass has
// to keep the name Pass3, because the clock script finds the material by that name.
void buildNoise(SceneBuilder& scene) {
    addLook(scene, "Pass0", shaders::lookEarlyPhone, {});
    const TexturePtr tile = addGrainTile(scene, "grainTile");
    scene.pass("Pass3", shaders::sensorNoise, {{"grainTile", tile}}, {.source = scene.output()});
    scene.entity("SeekModeScript").attachComponent<grain::SeekModeScript>();
}

void buildSharpening(SceneBuilder& scene) {
    scene.pass("ParamsControl", shaders::phoneSharpen);
}

}  // namespace

Package camera_6s() {
    return {
        .name = "camera_6s",
        .summary = "Camera look of an early phone, with noise and hard sharpening",
        .controls = {slider("Internal_Filter", "How much lighter and rosier skin gets; the rest of the look is fixed")},
        .analysis = {.needs = {.skinMask = true}},
        .features = {skinLookFeature("SkinSeg/"), sceneFeature("sorvanefeature_noise/", buildNoise),
                     sceneFeature("strongSharp_Chro/", buildSharpening)},
        .trial = {.noNeutral = "it is a fixed look", .copies = 10},
    };
}

}  // namespace zelvo::packages
