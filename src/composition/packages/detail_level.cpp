/*
 * Builds a package that blurs, sharpens and sharpens again, then lays the result over the
 * untouched picture. The record gives the starting value of each effect, and a LevelManager made
 * from it sits at the root of the scene. buildScene chains the effects, each reading the texture
 * that the one before it wrote.
 */
#include "composition/detail_level_manager.h"
#include "composition_effects/layer.h"
#include "composition_effects/sharpen.h"
#include "composition_effects/surface_blur.h"
#include "core/package.h"

namespace zelvo::packages {
namespace {

// The names under "ae_durations" and "ae_attribute" are entity names, so an effect that is renamed
// in the scene must be renamed here too, or its values find no entity.
constexpr std::string_view recordJson = R"({
  "ae_effectType": "zvEffect",
  "ae_compDurations": [0, 30],
  "ae_durations": {
    "TessoSurfaceBlur_101-effect0": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "UsmSharpen_101-effect1": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "VekStrongSharpen_101-effect2": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "TessoLayer_101-blend": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]], "baseTex": [[0, 30]]}}
  },
  "ae_attribute": {
    "TessoSurfaceBlur_101-effect0": {"intensity": 0.03, "blurIntensity": 0.03},
    "UsmSharpen_101-effect1": {"radius": 35, "intensity": 0.4, "threshold": 0.1},
    "VekStrongSharpen_101-effect2": {"strength": 0.4, "range": 0.05, "quality": 0.2},
    "TessoLayer_101-blend": {
      "hasBlend": true, "hasMatte": false, "hasTransform": false, "layerType": "Adjustment", "blendMode": "Normal"}
  },
  "ae_transitionInputIndex": [],
  "ae_sliderInfos": {},
  "ae_fadeinInfos": {"time": 0, "infos": []},
  "ae_fadeoutInfos": {"time": 0, "infos": []},
  "ae_animationInfos": {"animationMode": 0, "loopStart": 0, "speedInfo": [1, 0, 1]}
})";

// Every effect takes the root as its parent, and each one placed through `after` writes to a
// render texture of its own.
void buildScene(SceneBuilder& scene) {
    SceneEntity& root = addComposition(scene, std::make_unique<detailing::LevelManager>(readExportData(recordJson)));
    const auto after = [&](const TexturePtr& input, std::string_view name) {
        return EffectPlace{std::string(name), input, scene.renderTexture(), &root};
    };
    TexturePtr last = addSurfaceBlur(scene, after(scene.input(), detailing::surfaceBlur)).OutputTex;
    last = addUnsharpMask(scene, after(last, detailing::unsharpMask)).OutputTex;
    last = addStrongSharpen(scene, after(last, detailing::strongSharpen)).OutputTex;
    // The layer takes the sharpened picture as its input and the original as its base, so the
    // blend can weigh one against the other.
    addLayer(scene, {"TessoLayer_101-blend", last, scene.output(), &root}).baseTex = scene.input();
}

}  // namespace

Package detail_level() {
    return {
        .name = "detail_level",
        .summary = "Brings out texture and sharpens fine detail",
        .controls = {slider(std::string(detailing::levelTag), "Amount of detail; starts at 1")},
        .features = {sceneFeature("DetailLevel/", buildScene)},
        .trial = {.copies = 30},
    };
}

}  // namespace zelvo::packages
