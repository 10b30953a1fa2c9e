/*
 * Describes the back_light package and builds its scene from the shared backlight record, with the
 * attributes replaced by the four bundles written out here. The first two bundles shift
 * highlights, shadows and offset by different amounts, the third is the only one with a colorRange
 * of 2, and in the last the only intensity above zero is dahazeIntensity. The entity names in the
 * JSON are the keys by which these values find their bundles, so they have to match the names in
 * the scene.
 */
#include "composition_effects/back_light.h"

namespace zelvo::packages {
namespace {

/// What this package's record has beyond the shared one: the bundles at full strength.
constexpr std::string_view attributesJson = R"({"ae_attribute": {
  "TessoColorAdjustBundle_25-effect0": {
    "displayOriginalColor": false, "colorRange": 0, "mapType": 0, "shadowMapParam": 0.9, "highlightMapParam": 1.8,
    "displayRangeMap": false, "useRangeMap": true, "highlightIntensity": 0.55, "shadowIntensity": 0.3,
    "blackIntensity": 0, "whiteIntensity": 0.33, "exposureIntensity": 0, "offsetIntensity": -0.07,
    "contrastIntensity": 0.08, "contrastPivot": 0.435, "saturationSuppressionIntensity": 0.05,
    "saturationSuppressionThreshold": 0.2, "displaySaturationSuppressionFactor": false, "saturationIntensity": 0,
    "temperatureIntensity": 0, "tintIntensity": 0, "dahazeIntensity": 0, "lutIntensity": 0, "lutColorSample": 64,
    "lutHorizontalGridNum": 8, "lutVerticalGridNum": 8, "surfaceBlurIntensity": 0},
  "TessoColorAdjustBundle_25-effect1": {
    "displayOriginalColor": false, "colorRange": 0, "mapType": 0, "shadowMapParam": 0.9, "highlightMapParam": 1.8,
    "displayRangeMap": false, "useRangeMap": true, "highlightIntensity": 0.28, "shadowIntensity": 0.27,
    "blackIntensity": 0, "whiteIntensity": 0, "exposureIntensity": 0, "offsetIntensity": -0.18,
    "contrastIntensity": 0, "contrastPivot": 0.435, "saturationSuppressionIntensity": 0.05,
    "saturationSuppressionThreshold": 0.2, "displaySaturationSuppressionFactor": false, "saturationIntensity": 0,
    "temperatureIntensity": 0, "tintIntensity": 0, "dahazeIntensity": 0, "lutIntensity": 0, "lutColorSample": 64,
    "lutHorizontalGridNum": 8, "lutVerticalGridNum": 8, "surfaceBlurIntensity": 0},
  "TessoColorAdjustBundle_25-effect2": {
    "displayOriginalColor": false, "colorRange": 2, "mapType": 0, "shadowMapParam": 0.9, "highlightMapParam": 1.8,
    "displayRangeMap": false, "useRangeMap": true, "highlightIntensity": 0.35, "shadowIntensity": 0.08,
    "blackIntensity": 0, "whiteIntensity": 0, "exposureIntensity": 0, "offsetIntensity": 0, "contrastIntensity": 0,
    "contrastPivot": 0.435, "saturationSuppressionIntensity": 0, "saturationSuppressionThreshold": 0.2,
    "displaySaturationSuppressionFactor": false, "saturationIntensity": 0, "temperatureIntensity": 0,
    "tintIntensity": 0, "dahazeIntensity": 0, "lutIntensity": 0, "lutColorSample": 64, "lutHorizontalGridNum": 8,
    "lutVerticalGridNum": 8, "surfaceBlurIntensity": 0},
  "TessoColorAdjustBundle_25-effect3": {
    "displayOriginalColor": false, "colorRange": 0, "mapType": 0, "shadowMapParam": 0.9, "highlightMapParam": 1.8,
    "displayRangeMap": false, "useRangeMap": true, "highlightIntensity": 0, "shadowIntensity": 0, "blackIntensity": 0,
    "whiteIntensity": 0, "exposureIntensity": 0, "offsetIntensity": 0, "contrastIntensity": 0, "contrastPivot": 0.435,
    "saturationSuppressionIntensity": 0, "saturationSuppressionThreshold": 0.2,
    "displaySaturationSuppressionFactor": false, "saturationIntensity": 0, "temperatureIntensity": 0,
    "tintIntensity": 0, "dahazeIntensity": 0.55, "lutIntensity": 0, "lutColorSample": 64, "lutHorizontalGridNum": 8,
    "lutVerticalGridNum": 8, "surfaceBlurIntensity": 0}
}})";

// The attributes are replaced as a whole and not merged, so an attribute that only the shared
// record has is lost, while its other parts, such as durations and sliders, are kept. This has to
// happen before the record is moved into the manager. The JSON is parsed anew for each scene, and
// a mistake in its shape throws from here.
void buildScene(SceneBuilder& scene) {
    TessoExportData record = backlight::record();
    record.attributes = readExportData(attributesJson).attributes;
    backlight::addBundles(scene, std::make_unique<backlight::SliderManager>(std::move(record)));
}

}  // namespace

// Only describes the package: buildScene is handed over as a function, so no JSON is read until a
// scene is built. The slider starts at 1, which agrees with attributes written at full strength;
// if either changes, the other has to be looked at too.
Package back_light() {
    return {
        .name = "back_light",
        .summary = "Opens a subject that is dark against a bright background",
        .controls = {slider(std::string(backlight::strengthTag), "Strength of the correction; starts at 1")},
        .analysis = {.needs = {.skinMask = true}},
        .features = {sceneFeature("BackLight/", buildScene)},
        .trial = {.copies = 20},
    };
}

}  // namespace zelvo::packages
