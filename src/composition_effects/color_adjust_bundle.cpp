/*
 * Turns the bundle's colour settings into shader parameters and decides which passes carry the
 * picture from input to output. The tone pass always runs, while dehazing and surface blur join
 * the chain only when their intensities are noticeably away from zero. Each update first picks the
 * route and the texture sizes, then fills the materials through small helpers that map slider
 * values to shader values. The passes are added by name and looked up again by the same names in
 * onStart, which has to run before update, because update dereferences what it found.
 */
#include "composition_effects/color_adjust_bundle.h"

#include <glm/gtc/matrix_access.hpp>

#include "composition_effects/shaders.h"
#include "composition_effects/surface_blur.h"
#include "composition_effects/white_balance.h"
#include "core/blend_modes.h"

namespace zelvo {
namespace {

constexpr double HighlightIntensityScale = 0.8;
// Negative, so the shader receives the opposite sign of the slider: a shadow intensity of 0.5 is
// sent as -0.4.
constexpr double ShadowIntensityScale = -0.8;
constexpr double MaxLutColorSample = 1024;
constexpr double MaxLutGridNum = 100;
constexpr double AirLightThreshold = 0.5;

// The order matters: setRange sends a name's index to the shader, so reordering or inserting names
// changes which range the shader applies.
constexpr std::array<std::string_view, 3> colorRanges{"Shadow", "Highlight", "Skin"};
constexpr std::array<std::string_view, 2> mapTypes{"Hard", "Soft"};

// Takes the magnitude because many sliders run both ways from a neutral zero. Values within Eps of
// zero count as off.
bool isOn(double intensity) {
    return std::abs(intensity) > Eps;
}

// Sends the flag as an integer, 0 or 1.
void setSwitch(Material& material, std::string_view name, bool on) {
    material.set(name, int{on});
}

// Leaves the lower half unchanged and flattens the upper half to a slope of 0.6. The two parts
// meet at 0.5, so the slider has no jump there: 0.75 gives 0.65 and 1 gives 0.8.
double getDehazeParam(double intensity) {
    return intensity <= 0.5 ? intensity : 0.5 + 0.6 * (intensity - 0.5);
}

double getSaturationParam(double intensity) {
    return intensity <= 0 ? intensity + 1 : (intensity + 1) * (intensity + 1);
}

// Maps x to slope * x + bias. The defaults leave a value unchanged.
struct Line {
    double slope = 1;
    double bias = 0;
};

/// Through a black and a white point, which slide from their corners of the unit square along one of its edges.
Line getBlackWhiteParam(double black, double white) {
    constexpr double travel = 0.5;
    constexpr double margin = 0.005;
    // A positive amount moves the point along x, a negative one along y, by at most half the
    // square for amounts within -1 to 1.
    const auto slid = [](double amount) { return travel * glm::dvec2(std::max(amount, 0.0), std::max(-amount, 0.0)); };
    // A white of 0.5 puts the point at (0.75, 1), which with a neutral black gives slope 1.333 and
    // bias 0, so brights reach full value earlier.
    const glm::dvec2 whitePoint = glm::max(1.0 - slid(white), margin);
    // Black is negated so that raising it lifts the point along y: 0.5 gives (0, 0.25), hence
    // slope 0.75 and bias 0.25 with a neutral white. Staying a margin below the white point on
    // both axes keeps the divisor above zero. With black -1 and white 1, x is held at 0.495
    // against 0.5, and the slope is 200.
    const glm::dvec2 blackPoint = glm::min(slid(-black), whitePoint - margin);
    const double slope = (whitePoint.y - blackPoint.y) / (whitePoint.x - blackPoint.x);
    return {slope, blackPoint.y - slope * blackPoint.x};
}

}  // namespace

// Sliders from -1 to 1 are neutral at 0, which isOn and the mapping helpers rely on. The table's
// sample and grid counts start at 1, so flooring them later cannot give zero within these bounds.
TessoColorAdjustBundle::TessoColorAdjustBundle() {
    exposeOption("colorRange", colorRange, colorRanges);
    exposeOption("mapType", mapType, mapTypes);
    exposeRanged("shadowMapParam", shadowMapParam, 0, 2);
    exposeRanged("highlightMapParam", highlightMapParam, 0, 2);
    fields.expose("useRangeMap", &useRangeMap);
    fields.expose("displayOriginalColor", &displayOriginalColor);
    fields.expose("displayRangeMap", &displayRangeMap);
    fields.expose("displaySaturationSuppressionFactor", &displaySaturationSuppressionFactor);
    exposeRanged("highlightIntensity", highlightIntensity, -1, 1);
    exposeRanged("shadowIntensity", shadowIntensity, -1, 1);
    exposeRanged("blackIntensity", blackIntensity, -1, 1);
    exposeRanged("whiteIntensity", whiteIntensity, -1, 1);
    exposeRanged("exposureIntensity", exposureIntensity, -1, 1);
    exposeRanged("offsetIntensity", offsetIntensity, -1, 1);
    exposeRanged("contrastIntensity", contrastIntensity, -1, 1);
    exposeRanged("saturationIntensity", saturationIntensity, -1, 1);
    exposeRanged("temperatureIntensity", temperatureIntensity, -1, 1);
    exposeRanged("tintIntensity", tintIntensity, -1, 1);
    exposeRanged("contrastPivot", contrastPivot, 0, 1);
    exposeRanged("saturationSuppressionIntensity", saturationSuppressionIntensity, 0, 1);
    exposeRanged("saturationSuppressionThreshold", saturationSuppressionThreshold, 0, 1);
    exposeRanged("dahazeIntensity", dahazeIntensity, 0, 1);
    exposeRanged("surfaceBlurIntensity", surfaceBlurIntensity, 0, 1);
    exposeRanged("lutIntensity", lutIntensity, 0, 1);
    fields.expose("lutTex", &lutTex);
    exposeRanged("lutColorSample", lutColorSample, 1, MaxLutColorSample);
    exposeRanged("lutHorizontalGridNum", lutHorizontalGridNum, 1, MaxLutGridNum);
    exposeRanged("lutVerticalGridNum", lutVerticalGridNum, 1, MaxLutGridNum);
}

void TessoColorAdjustBundle::setEffectAttr(std::string_view key, const Value& value) {
    // The table starts without a texture, so the usual rule would never let one in.
    if (key == "lutTex") return store(key, value.valueOr<TexturePtr>());
    EffectFrame::setEffectAttr(key, value);
}

// The names must match those given in addColorAdjustBundle.
void TessoColorAdjustBundle::onStart() {
    tone_ = findPass("ColorAdjustBundle");
    darkChannel_ = findPass("DarkChannel");
    downSample_ = findBelow<Camera>("CameraDCDownSample");
    airLight_ = findPass("AirLight");
    dehaze_ = findPass("Dehaze");
    surfaceBlur_ = findPass("SurfaceBlur");
}

void TessoColorAdjustBundle::update(Size outputSize) {
    wire(outputSize);
    setRange(*tone_.material);
    setTone(*tone_.material);
    setColour(*tone_.material);
    airLight_.material->set("u_airLightThreshold", AirLightThreshold);
    dehaze_.material->set("u_dehazeParam", getDehazeParam(dahazeIntensity));
    setSurfaceBlur(*surfaceBlur_.material, surfaceBlurIntensity, outputSize);
}

// There are four routes. With neither extra, tone writes straight to the output. With one, tone
// writes to colorAdjustTex_ and that extra writes the output. With both, dehazing goes through
// dehazeTex_ and the blur comes last. Textures a route doesn't use shrink to one pixel, and its
// hidden passes keep their earlier wiring.
void TessoColorAdjustBundle::wire(Size outputSize) {
    const bool dehazes = isOn(dahazeIntensity);
    const bool blurs = isOn(surfaceBlurIntensity);
    const auto sizeIf = [&](bool used) { return used ? outputSize : Size{1, 1}; };
    colorAdjustTex_->resize(sizeIf(dehazes || blurs));
    darkChannelTex_->resize(sizeIf(dehazes));
    dehazeTex_->resize(sizeIf(dehazes && blurs));

    darkChannel_.show(dehazes);
    downSample_->entity().visible = dehazes;
    airLight_.show(dehazes);
    dehaze_.show(dehazes);
    surfaceBlur_.show(blurs);

    tone_.wire(InputTex, dehazes || blurs ? colorAdjustTex_ : OutputTex);
    if (dehazes) {
        // The dark channel is taken from the toned picture, not the input, so tone changes also
        // affect the haze estimate.
        darkChannel_.wire(colorAdjustTex_, darkChannelTex_);
        downSample_->inputTexture = darkChannelTex_;
        downSample_->target = dcDownSampleTex_;
        airLight_.wire(dcDownSampleTex_, airLightTex_);
        dehaze_.wire(colorAdjustTex_, blurs ? dehazeTex_ : OutputTex);
        // Dehazing reads the dark channel at full size; the downsampled copy only feeds the air
        // light pass.
        dehaze_.material->set("u_darkChannelTex", darkChannelTex_);
        dehaze_.material->set("u_airLightTex", airLightTex_);
    }
    if (blurs) surfaceBlur_.wire(dehazes ? dehazeTex_ : colorAdjustTex_, OutputTex);
}

void TessoColorAdjustBundle::setRange(Material& material) {
    const auto result = host().currentAlgorithmResult();
    // The mask is uploaded only when the skin range is chosen and a result exists; otherwise the
    // texture keeps its last contents.
    if (result && colorRange == "Skin") skinSegTex_->uploadImage(result->skinMask());
    material.set("u_skinSegTexture", skinSegTex_);
    // An unknown name falls back to index 0, the shadow range; the map type likewise falls back to
    // hard.
    material.set("u_colorRange", indexOfName(colorRanges, colorRange).value_or(0));
    material.set("u_mapType", indexOfName(mapTypes, mapType).value_or(0));
    material.set("u_shadowMapParam", shadowMapParam);
    material.set("u_highlightMapParam", highlightMapParam);
    setSwitch(material, "u_useRangeMap", useRangeMap);
    setSwitch(material, "u_displayOriginalColor", displayOriginalColor);
    setSwitch(material, "u_displayRangeMap", displayRangeMap);
    setSwitch(material, "u_displaySaturationSuppressionFactor", displaySaturationSuppressionFactor);
}

void TessoColorAdjustBundle::setTone(Material& material) const {
    setSwitch(material, "u_enableHighlight", isOn(highlightIntensity));
    material.set("u_highlightParam", highlightIntensity * HighlightIntensityScale);
    setSwitch(material, "u_enableShadow", isOn(shadowIntensity));
    material.set("u_shadowParam", shadowIntensity * ShadowIntensityScale);

    const bool movesEnds = isOn(blackIntensity) || isOn(whiteIntensity);
    // Black, white, exposure and offset share one switch, so each must be neutral when another
    // turns it on. Without moved ends this is the identity line.
    const Line line = movesEnds ? getBlackWhiteParam(blackIntensity, whiteIntensity) : Line{};
    setSwitch(material, "u_enableLinearOps", movesEnds || isOn(exposureIntensity) || isOn(offsetIntensity));
    material.set("u_blackWhiteSlope", line.slope);
    material.set("u_blackWhiteBias", line.bias);
    // A power of ten, so 0 gives a factor of 1, 1 gives 10 and -1 gives 0.1.
    material.set("u_exposure", std::pow(10.0, exposureIntensity));
    material.set("u_offsetIntensity", offsetIntensity);

    setSwitch(material, "u_enableContrast", isOn(contrastIntensity));
    material.set("u_contrastIntensity", contrastIntensity);
    material.set("u_contrastPivot", contrastPivot);
}

void TessoColorAdjustBundle::setColour(Material& material) const {
    setSwitch(material, "u_enableSaturationSuppresion", isOn(saturationSuppressionIntensity) && colorRange == "Shadow");
    material.set("u_saturationSuppressionIntensity", saturationSuppressionIntensity);
    material.set("u_saturationSuppressionThreshold", saturationSuppressionThreshold);
    setSwitch(material, "u_enableSaturation", isOn(saturationIntensity));
    material.set("u_saturationParam", isOn(saturationIntensity) ? getSaturationParam(saturationIntensity) : 1.0);

    const bool balances = isOn(temperatureIntensity) || isOn(tintIntensity);
    // The identity leaves colours unchanged when both sliders are neutral.
    const glm::mat3 balance = balances ? whiteBalanceMatrix(temperatureIntensity, tintIntensity) : glm::dmat3(1);
    setSwitch(material, "u_enableTemperatureTint", balances);
    // GLM stores matrices by column, so the rows are extracted explicitly: each holds the weights
    // of the three input channels for one output channel.
    material.set("u_temperatureTintRedVec3", glm::row(balance, 0));
    material.set("u_temperatureTintGreenVec3", glm::row(balance, 1));
    material.set("u_temperatureTintBlueVec3", glm::row(balance, 2));

    // Needs a texture as well as an intensity, since the table starts empty.
    setSwitch(material, "u_enableLut", isOn(lutIntensity) && lutTex);
    material.set("u_lutTexture", lutTex);
    material.set("u_lutIntensity", lutIntensity);
    // The counts are exposed as fractional numbers, so they are cut to whole ones: 63.9 becomes
    // 63.
    material.set("u_lutColorSample", std::floor(lutColorSample));
    material.set("u_lutHorizontalGridNum", std::floor(lutHorizontalGridNum));
    material.set("u_lutVerticalGridNum", std::floor(lutVerticalGridNum));
}

// Adds the passes in the order in which wire hands the picture along.
TessoColorAdjustBundle& addColorAdjustBundle(SceneBuilder& scene, const EffectPlace& place) {
    auto& bundle = addEffect<TessoColorAdjustBundle>(scene, place);
    addEffectPass(scene, bundle, "ColorAdjustBundle", shaders::colorAdjust);
    addEffectPass(scene, bundle, "DarkChannel", shaders::darkChannel);
    addEffectCamera(scene, bundle, "CameraDCDownSample");
    addEffectPass(scene, bundle, "AirLight", shaders::airLight);
    addEffectPass(scene, bundle, "Dehaze", shaders::dehaze);
    addEffectPass(scene, bundle, "SurfaceBlur", shaders::surfaceBlur);
    return bundle;
}

}  // namespace zelvo
