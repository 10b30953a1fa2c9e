/*
 * Works out the tap spacing and Gaussian widths of two sharpening effects, each a pass along the
 * width into midTex_ and a pass along the height into the output. The second pass reads both the
 * untouched input and midTex_, so it depends on the first. The unsharp mask measures its radius in
 * pixels of the host's picture, the strong sharpening in a share of a base size. In both, onStart
 * must find the passes and the texture before update uses them.
 */
#include "composition_effects/sharpen.h"

#include "composition_effects/gaussian_pass.h"
#include "composition_effects/shaders.h"

namespace zelvo {
namespace {

// The unsharp mask's taps, on both sides together.
constexpr double MinSample = 9;
constexpr double MaxSample = 31;

constexpr double MaxStrength = 10;
// The default range of 0.1 makes 3 taps before quality thins them out.
constexpr double SampleScale = 30;
constexpr double leastQuality = 0.1;

}  // namespace

TessoUsmSharpen::TessoUsmSharpen() {
    fields.expose("radius", &radius);
    fields.expose("intensity", &intensity);
    fields.expose("threshold", &threshold);
}

void TessoUsmSharpen::onStart() {
    passX_ = findPass("GaussianBlurX");
    passY_ = findPass("GaussianBlurY");
    midTex_ = findSharedTexture();
    // The size is taken once, here, and update does not set it again.
    if (midTex_ && OutputTex) midTex_->resize(OutputTex->size());
}

void TessoUsmSharpen::update(Size /*outputSize*/) {
    passX_.wire(InputTex, midTex_);
    passY_.wire(InputTex, OutputTex);
    // The blurred luma goes in beside the picture, since the pass needs both to form their
    // difference.
    passY_.material->set("u_albedo", midTex_);

    // In texture coordinates, so that the blur is equally wide in pixels both ways: a radius of 10
    // on 1000 by 500 pixels gives 0.01 and 0.02.
    const glm::dvec2 reach = radius / glm::dvec2(host().hostInputSize().vec());
    // A radius of 10 takes 21 taps. A radius of 0 would take 1 and is raised to 9, and a radius of
    // 20 would take 41 and is cut to 31.
    const double samples = std::clamp(std::ceil(radius) * 2 + 1, MinSample, MaxSample);
    // The taps run from -reach to reach, with one gap fewer than taps. At radius 10 they are one
    // pixel apart, and at radius 20 the cap spreads them to 40 / 30 pixels. The lower bound on the
    // taps also keeps the divisor above zero.
    const glm::dvec2 step = 2.0 * reach / (samples - 1);
    passX_.material->set("u_radiusX", reach.x);
    passX_.material->set("u_sigmaX", reach.x / RadiusOverSigma);
    passX_.material->set("u_dx", step.x);
    passY_.material->set("u_radiusY", reach.y);
    passY_.material->set("u_sigmaY", reach.y / RadiusOverSigma);
    passY_.material->set("u_dy", step.y);
    passY_.material->set("u_intensity", intensity);
    passY_.material->set("u_threshold", threshold);
}

ScriptCompStrongSharpen::ScriptCompStrongSharpen() {
    exposeRanged("strength", strength, 0, 1);
    exposeRanged("range", range, 0, 10);
    fields.expose("quality", &quality);
    exposeOption("borderType", borderType, borderTypes);
}

void ScriptCompStrongSharpen::onStart() {
    passX_ = findPass("GaussianBlurX");
    passY_ = findPass("GaussianBlurY");
    midTex_ = findSharedTexture();
}

void ScriptCompStrongSharpen::update(Size outputSize) {
    midTex_->resize(outputSize);
    passX_.wire(InputTex, midTex_);
    passY_.wire(InputTex, OutputTex);
    passY_.material->set("u_blurMidTexture", midTex_);

    const double allSamples = range * SampleScale;
    // Quality may thin the taps down to 2 but no further. Range 10 with quality 0.2 keeps 60 of
    // 300, while range 0.1 would keep 0.6 of 3 and gets 2. Range 0 leaves none.
    const double samples = std::max(std::min(allSamples, 2.0), allSamples * std::clamp(quality, leastQuality, 1.0));
    // The radius comes from the full count, so a lower quality spaces the taps wider and leaves
    // the blur's extent alone.
    const glm::dvec2 radius = allSamples * getXYScale(outputSize) / NormalizationSize;
    // A range of 0 has no taps to divide by.
    const glm::dvec2 step = samples > 0 ? radius / samples : glm::dvec2(0);
    passX_.material->set("u_sampleX", samples);
    passX_.material->set("u_sigmaX", radius.x / RadiusOverSigma);
    passX_.material->set("u_dx", step.x);
    passX_.material->set("u_borderType", getBorderType(borderType));
    passY_.material->set("u_sampleY", samples);
    passY_.material->set("u_sigmaY", radius.y / RadiusOverSigma);
    passY_.material->set("u_dy", step.y);
    passY_.material->set("u_borderType", getBorderType(borderType));
    // The field's 0 to 1 becomes 0 to 10 in the shader, and the default of 0.3 becomes 3.
    passY_.material->set("u_strength", strength * MaxStrength);
}

TessoUsmSharpen& addUnsharpMask(SceneBuilder& scene, const EffectPlace& place) {
    auto& sharpen = addEffect<TessoUsmSharpen>(scene, place);
    sharpen.tessoSharedRt = {scene.renderTexture({}, PixelFormat::RgbaReal)};
    // The sigma and step names here and below must be those that update sets on the materials.
    const GaussianAxis width{
        .direction = {1, 0}, .sigma = "u_sigmaX", .step = "u_dx", .lumaMoments = true, .cellsPerSigma = 1};
    // The source is the property to which update binds midTex_, so this axis blurs the result of
    // the first pass and not the picture.
    const GaussianAxis height{
        .direction = {0, 1}, .sigma = "u_sigmaY", .step = "u_dy", .source = "u_albedo", .cellsPerSigma = 1};
    addEffectPass(scene, sharpen, "GaussianBlurX", std::make_unique<GaussianPassRenderer>(shaders::unsharpX, width));
    addEffectPass(scene, sharpen, "GaussianBlurY", std::make_unique<GaussianPassRenderer>(shaders::unsharpY, height));
    return sharpen;
}

ScriptCompStrongSharpen& addStrongSharpen(SceneBuilder& scene, const EffectPlace& place) {
    auto& sharpen = addEffect<ScriptCompStrongSharpen>(scene, place);
    // Eight bits would not do, since the strength multiplies their rounding.
    sharpen.tessoSharedRt = {scene.renderTexture({}, PixelFormat::GreyReal)};
    // onStart finds the passes by these names, and update sends each its own tap count.
    addEffectPass(scene, sharpen, "GaussianBlurX", shaders::strongSharpenX);
    addEffectPass(scene, sharpen, "GaussianBlurY", shaders::strongSharpenY);
    return sharpen;
}

}  // namespace zelvo
