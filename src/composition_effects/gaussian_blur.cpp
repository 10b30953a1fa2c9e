/*
 * Turns an intensity, two strengths and a direction into the wiring and kernel values of an X and
 * a Y blur pass. The shared base finds the passes, chains them and writes the uniforms. The pen
 * variant derives the taps from the radius and blurs a reduced copy between a downscaling and an
 * upscaling camera. The overlay variant takes the taps as given and works at full size through one
 * shared texture.
 */
#include "composition_effects/gaussian_blur.h"

#include "composition_effects/gaussian_pass.h"
#include "composition_effects/shaders.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr double Gamma = 2.2;
constexpr std::array<std::string_view, 3> blurDirections{"Horizontal and Vertical", "Horizontal", "Vertical"};

// The pass names must match the lookups in onStart. The uniform names are the ones that setKernel
// writes and the renderer reads back.
void addBlurPasses(SceneBuilder& scene, const GaussianBlur& blur) {
    const auto along = [](GaussianAxis axis) {
        return std::make_unique<GaussianPassRenderer>(shaders::gaussianFinish, axis);
    };
    addEffectPass(scene, blur, "GaussianBlurX", along({{1, 0}, "u_sigmaX", "u_stepX"}));
    addEffectPass(scene, blur, "GaussianBlurY", along({{0, 1}, "u_sigmaY", "u_stepY"}));
}

}  // namespace

GaussianBlur::GaussianBlur(double maxIntensity) {
    exposeRanged("intensity", intensity, 0, maxIntensity);
    exposeRanged("horizontalStrength", horizontalStrength, 0, 1);
    exposeRanged("verticalStrength", verticalStrength, 0, 1);
    exposeOption("blurDirection", blurDirection, blurDirections);
    exposeOption("borderType", borderType, borderTypes);
    fields.expose("blurAlpha", &blurAlpha);
    fields.expose("inverseGammaCorrection", &inverseGammaCorrection);
}

void GaussianBlur::onStart() {
    passX_ = findPass("GaussianBlurX");
    passY_ = findPass("GaussianBlurY");
}

// With both directions the picture goes from source through X to between, then through Y to
// target. With one direction the single pass writes straight to target and between stays unused.
void GaussianBlur::wirePasses(const TexturePtr& source, const TexturePtr& between, const TexturePtr& target) const {
    passX_.show(alongWidth());
    passY_.show(alongHeight());
    if (alongWidth()) passX_.wire(source, alongHeight() ? between : target);
    if (alongHeight()) passY_.wire(alongWidth() ? between : source, target);
}

// A strength of 0 leads to a radius and a sigma of 0, with which the pass merely copies its input.
void GaussianBlur::setKernel(glm::dvec2 samples, glm::dvec2 step, glm::dvec2 radius) const {
    passX_.material->set("u_sampleX", samples.x);
    passX_.material->set("u_sigmaX", radius.x / RadiusOverSigma);
    passX_.material->set("u_stepX", step.x);
    passY_.material->set("u_sampleY", samples.y);
    passY_.material->set("u_sigmaY", radius.y / RadiusOverSigma);
    passY_.material->set("u_stepY", step.y);
    for (Material* material : {passX_.material.get(), passY_.material.get()}) {
        material->set("u_gamma", Gamma);
        material->set("u_borderType", getBorderType(borderType));
        material->set("u_inverseGammaCorrection", int{inverseGammaCorrection});
        material->set("u_blurAlpha", int{blurAlpha});
    }
}

namespace pen_blur {
namespace {

constexpr double MaxIntensity = 1000;
constexpr double bypassUpTo = 0.01;

/// Up to an intensity: how often the size is halved, and the line that gives the taps.
struct Band {
    double upTo;
    int halvings;
    double extraTaps;
    double tapShare;
};

constexpr std::array<Band, 4> bands{
    {{30, 1, 2, 0.78}, {100, 1, 10, 0.66}, {200, 2, 50, 0.7}, {MaxIntensity, 3, 80, 0.8}}};

// The limits are inclusive: 100 is halved once, 101 twice. The last band is not tested but serves
// as the fallback, so the search cannot end without a band.
const Band& bandOf(double intensity) {
    return *std::find_if(bands.begin(), bands.end() - 1, [&](const Band& band) { return intensity <= band.upTo; });
}

// For an intensity of 200, two halvings leave 50, and (50 + 50) * 0.7 gives 70 taps. Only the
// lowest intensities are rounded: 0 gives 2 * 0.78 = 1.56, which becomes 2.
double getSampleNum(double intensity) {
    const Band& band = bandOf(intensity);
    const double taps = (std::ldexp(intensity, -band.halvings) + band.extraTaps) * band.tapShare;
    return taps < 2 ? roundToInt(taps) : taps;
}

// A factor on the number of taps. The two branches meet at 1 for a signed quality of 0; -1 gives
// 0.1 and 1 gives 3.
double getQualityParam(double quality) {
    const double signedQuality = twoSided(quality);
    return signedQuality < 0 ? std::pow(10.0, signedQuality) : 2 * signedQuality + 1;
}

}  // namespace

ScriptCompGaussianBlur::ScriptCompGaussianBlur() : GaussianBlur(MaxIntensity) {
    exposeRanged("quality", quality, 0, 1);
    exposeRanged("spaceDither", spaceDither, 0, 1);
    for (TexturePtr& texture : downsampleRT) texture = makeRenderTexture(Size{1, 1});
}

void ScriptCompGaussianBlur::onStart() {
    GaussianBlur::onStart();
    downScale_ = findBelow<Camera>("CameraDownScale");
    upScale_ = findBelow<Camera>("CameraUpScale");
}

void ScriptCompGaussianBlur::update(Size outputSize) {
    // Has to come before wire, because it selects the pair of textures that wire connects.
    updateDownsampleRT(outputSize, bandOf(intensity).halvings);
    wire();

    // A direction that is switched off gets a share of 0, and with it no radius.
    const glm::dvec2 shares = strengths() * glm::dvec2(alongWidth(), alongHeight());
    const glm::dvec2 radius = getXYScale(outputSize) * shares * intensity / NormalizationSize;
    const glm::dvec2 samples = strengths() * getSampleNum(intensity) * getQualityParam(quality);
    // With a strength of 0 both radius and samples are 0; the lower bound Eps makes the step 0
    // instead of 0 / 0.
    const glm::dvec2 step = radius / glm::max(samples, Eps);
    setKernel(samples, step, radius);
    passX_.material->set("u_stepY", step.y);
    passY_.material->set("u_stepX", step.x);
    passX_.material->set("u_spaceDither", spaceDither);
    passY_.material->set("u_spaceDither", spaceDither);
}

// Halvings must be from 1 to 3, as in the bands. The divisors run 2, 2, 4, 4, 8, 8, so for 1920 x
// 1080 and three halvings the last pair is selected, at 240 x 135. The lower bound of 1 keeps tiny
// outputs from shrinking to nothing.
void ScriptCompGaussianBlur::updateDownsampleRT(Size outputSize, int halvings) {
    for (std::size_t i = 0; i < downsampleRT.size(); ++i) {
        const int divisor = 2 << (i / 2);
        downsampleRT[i]->resize({std::max(outputSize.width / divisor, 1), std::max(outputSize.height / divisor, 1)});
    }
    const std::size_t first = 2 * static_cast<std::size_t>(halvings - 1);
    downsampleXTex_ = downsampleRT[first];
    downsampleYTex_ = downsampleRT[first + 1];
}

void ScriptCompGaussianBlur::wire() const {
    const bool blurs = intensity > bypassUpTo;
    // The reduced picture starts in the Y texture. Two passes take it to X and back to Y, while
    // one pass leaves it in X, so no pass reads the texture that it draws to.
    const TexturePtr& blurred = alongWidth() && alongHeight() ? downsampleYTex_ : downsampleXTex_;
    downScale_->inputTexture = InputTex;
    downScale_->target = downsampleYTex_;
    downScale_->entity().visible = blurs;
    // Without a blur the input goes to the output directly and loses no detail to the reduction.
    upScale_->inputTexture = blurs ? blurred : InputTex;
    upScale_->target = OutputTex;
    if (blurs) return wirePasses(downsampleYTex_, downsampleXTex_, blurred);
    passX_.show(false);
    passY_.show(false);
}

}  // namespace pen_blur

namespace overlay_blur {
namespace {

constexpr double MaxIntensity = 100;
constexpr double MinSteps = 0.1;
constexpr double MaxSteps = 10;

}  // namespace

ScriptCompGaussianBlur::ScriptCompGaussianBlur() : GaussianBlur(MaxIntensity) {
    exposeRanged("steps", steps, MinSteps, MaxSteps);
}

void ScriptCompGaussianBlur::onStart() {
    GaussianBlur::onStart();
    midTex_ = findSharedTexture();
}

void ScriptCompGaussianBlur::update(Size outputSize) {
    midTex_->resize(outputSize);
    wirePasses(InputTex, midTex_, OutputTex);
    // The radius follows from the taps here, the reverse of the pen variant: 20 taps at full
    // strength with steps of 2 reach 20 * 2 = 40 thousandths.
    const glm::dvec2 samples = intensity * strengths();
    const glm::dvec2 step = steps * getXYScale(outputSize) / NormalizationSize;
    setKernel(samples, step, samples * step);
}

}  // namespace overlay_blur

pen_blur::ScriptCompGaussianBlur& addPenGaussianBlur(SceneBuilder& scene, const EffectPlace& place) {
    auto& blur = addEffect<pen_blur::ScriptCompGaussianBlur>(scene, place);
    // The cameras are added in the order in which the picture passes through them.
    addReducingCamera(scene, blur, "CameraDownScale");
    addBlurPasses(scene, blur);
    addEffectCamera(scene, blur, "CameraUpScale");
    return blur;
}

overlay_blur::ScriptCompGaussianBlur& addOverlayGaussianBlur(SceneBuilder& scene, const EffectPlace& place) {
    auto& blur = addEffect<overlay_blur::ScriptCompGaussianBlur>(scene, place);
    // Must be in place before onStart, which gives up without a shared texture.
    blur.tessoSharedRt = {scene.renderTexture()};
    addBlurPasses(scene, blur);
    return blur;
}

}  // namespace zelvo
