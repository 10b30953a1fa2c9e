/*
 * Turns an intensity and the output size into the step and threshold of a surface-blur pass.
 * onStart has to run before update, which wires and fills the pass that onStart found.
 */
#include "composition_effects/surface_blur.h"

#include "composition_effects/shaders.h"

namespace zelvo {
namespace {

constexpr double SurfaceBlurThreshold = 0.05;
/// In thousandths of the base size.
constexpr double fullStep = 5;

}  // namespace

TessoSurfaceBlur::TessoSurfaceBlur() {
    fields.expose("blurIntensity", &blurIntensity);
}

void TessoSurfaceBlur::onStart() {
    host().log(LogLevel::Info, "onStart", std::string(compositionLogTag) + " " + entity().name);
    pass_ = findPass("SurfaceBlur");
}

void TessoSurfaceBlur::update(Size outputSize) {
    pass_.wire(InputTex, OutputTex);
    setSurfaceBlur(*pass_.material, blurIntensity, outputSize);
}

void setSurfaceBlur(Material& material, double intensity, Size outputSize) {
    // The scale makes the step the same number of pixels on both axes. At intensity 1 and 1920 by
    // 1080 it is (0.5625, 1), so the steps are 0.0028125 and 0.005, both 5.4 pixels.
    const glm::dvec2 step = intensity * fullStep * getXYScale(outputSize) / NormalizationSize;
    material.set("u_stepX", step.x);
    material.set("u_stepY", step.y);
    material.set("u_threshold", SurfaceBlurThreshold);
}

TessoSurfaceBlur& addSurfaceBlur(SceneBuilder& scene, const EffectPlace& place) {
    auto& blur = addEffect<TessoSurfaceBlur>(scene, place);
    addEffectPass(scene, blur, "SurfaceBlur", shaders::surfaceBlur);
    return blur;
}

}  // namespace zelvo
