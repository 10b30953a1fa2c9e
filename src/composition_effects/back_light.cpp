/*
 * Holds the record, the chain of effects and the package that the back-light effects share.
 * automaticPackage describes the controls and the analysis, and its builder calls addBundles with
 * a new AutomaticManager. The bundles are chained from the scene's input to its output under the
 * manager's root entity.
 */
#include "composition_effects/back_light.h"

#include "composition_effects/color_adjust_bundle.h"

namespace zelvo::backlight {
namespace {

// An index into bundles, counted from 0: the third one works on skin.
constexpr std::size_t skinBundle = 2;

// The effects' ranges reach to 30 although the composition ends at 0.24, so a time that runs on
// past that end still lies within them.
constexpr std::string_view recordJson = R"({
  "ae_effectType": "zvEffect",
  "ae_compDurations": [0, 0.24],
  "ae_durations": {
    "TessoColorAdjustBundle_25-effect0": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "TessoColorAdjustBundle_25-effect1": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "TessoColorAdjustBundle_25-effect2": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}},
    "TessoColorAdjustBundle_25-effect3": {"nodeDuration": [[0, 30]], "texDuration": {"InputTex": [[0, 30]]}}
  },
  "ae_keyframes": {},
  "ae_transitionInputIndex": [["TessoColorAdjustBundle_25-effect0", "InputTex", 0]],
  "ae_sliderInfos": {},
  "ae_fadeoutInfos": {"time": 0, "infos": []},
  "ae_animationInfos": {"animationMode": 0, "speedInfo": [1, 0, 1]}
})";

}  // namespace

TessoExportData record() {
    return readExportData(recordJson);
}

void addBundles(SceneBuilder& scene, std::unique_ptr<TessoManager> manager) {
    SceneEntity& root = addComposition(scene, std::move(manager));
    TexturePtr input = scene.input();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        // All but the last bundle write to a render texture of their own, which the next one
        // reads. With four bundles that makes three textures between the input and the output.
        const TexturePtr output = i + 1 < bundles.size() ? scene.renderTexture() : scene.output();
        auto& bundle = addColorAdjustBundle(scene, {std::string(bundles[i]), input, output, &root});
        // The record has no initial attributes, so the starting value is set here.
        bundle.dahazeIntensity = 0;
        if (i == skinBundle) bundle.colorRange = "Skin";
        input = output;
    }
}

Package automaticPackage(std::string name, std::string summary) {
    // Captures nothing and makes a manager and a record at each call, so two scenes built from one
    // package do not share them.
    const auto build = [](SceneBuilder& scene) { addBundles(scene, std::make_unique<AutomaticManager>(record())); };
    const auto control = [](std::string_view tag, std::string text) {
        // Gives the three controls the same channel; they differ in tag and text.
        return setting(std::string(tag), std::move(text), {.channel = Channel::Intensity});
    };
    return {
        .name = std::move(name),
        .summary = std::move(summary),
        .controls = {control(strengthTag,
                             "Starts the correction; its value is the strength only until the picture "
                             "has been analysed"),
                     control(strengthAlias, "The same as backlight_correct"),
                     control(estimateTag, "Any value starts the correction with the strength that the picture needs")},
        .analysis = {.needs = {.skinMask = true},
                     .nodes = {{.name = std::string(estimateNode), .method = "back_light_estimate"}}},
        .features = {sceneFeature("BackLight/", build)},
        // The estimate would replace every value that the trial sets.
        .trial = {.before = R"({"analysis": false})",
                  .moves = {{std::string(strengthTag), R"({"set": ["backlight_correct", $]})"}},
                  .copies = 20},
    };
}

}  // namespace zelvo::backlight
