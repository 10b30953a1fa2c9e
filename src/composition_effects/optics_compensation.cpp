/*
 * Maps a field of view to two coefficients of a radial lens curve, and feeds them to a distortion
 * pass and an optional anti-aliasing pass. onStart finds both passes and the texture between them,
 * so it has to run before the first update. Each update wires the textures, bounds the angle,
 * picks the barrel or the pincushion fit and gives both materials the same model.
 */
#include "composition_effects/optics_compensation.h"

#include "composition_effects/shaders.h"

namespace zelvo {
namespace {

constexpr std::array<std::string_view, 3> fovOrientations{"Horizontal", "Vertival", "Diagonal"};
/// Far beyond anything that the usual bounds of the field of view allow, and short of overflowing the coefficients.
constexpr double mostHalfTurns = 1000;

/// The factors of the radius to the fourth and to the second power. The curves below are fits, of an angle f in half
/// turns.
struct Coefficients {
    double k1;
    double k2;
};

// The two pieces meet at a quarter turn: with f = 0.5 the first gives a k2 of about 2.75, and the
// second starts from 1.6583124 squared, which is also 2.75.
Coefficients getBarrelDistortParam(double f) {
    if (f <= 0.5) return {0, 22.759 * std::pow(f, 3.167) + 0.431 * f};
    // From 0.9 on k2 stands still and k1 takes over the growth. At f = 0.95, k1 is (67 * 0.05)^4,
    // about 126.
    const double beyondHalf = std::min(f, 0.9) - 0.5;
    const double k2 = std::pow(1.6583124 + 9.085 * beyondHalf + 1914.57 * std::pow(beyondHalf, 6.15), 2);
    // The power alone would give about 2015 at f = 1, so 5000 is a value set for that one point.
    return {std::abs(f - 1) < Eps ? 5000 : std::pow(67 * std::max(f - 0.9, 0.0), 4), k2};
}

// k2 is a single curve, while k1 is joined from four. The offsets make the pieces meet: at 178
// degrees both neighbours give about 110.58, and at 179.9 degrees about 2443.4. Changing one piece
// means refitting the next.
Coefficients getPincushionDistortParam(double f) {
    const double k2 = 3.82 * std::pow(f, 2.54) + 0.529 * f;
    if (f <= 150.0 / 180) return {14.77 * std::pow(f, 10) + 2.7 * std::pow(f, 3), k2};
    if (f < 178.0 / 180) return {218.48 * std::pow(f, 73.79) - 54.266 + 69.83 * f, k2};
    if (f < 179.9 / 180) return {std::pow(658.399 * (f - 178.0 / 180), 4) + 110.58, k2};
    return {std::pow(33162 * (f - 179.9 / 180), 4) + 2443.4, k2};
}

// A square picture gets 57.2 degrees and a 16:9 one about 29.8. The fit falls below 16 near 2:1
// and turns negative for still wider pictures, which the lower bound prevents.
double widestBarrelDegrees(double aspect) {
    return std::max(16.0, 83.1584 * std::pow(aspect, 0.514425) - 25.9584 * aspect * aspect);
}

}  // namespace

ScriptCompOpticsCompensation::ScriptCompOpticsCompensation() {
    fields.expose("fov", &fov);
    fields.expose("MinFov", &MinFov);
    fields.expose("MaxFov", &MaxFov);
    exposeOption("fovOrientation", fovOrientation, fovOrientations);
    fields.expose("center", &center);
    fields.expose("inverseLensDistortion", &inverseLensDistortion);
    fields.expose("antiAliasing", &antiAliasing);
    fields.expose("fillBorders", &fillBorders);
}

void ScriptCompOpticsCompensation::onStart() {
    distortion_ = findPass("OpticsCompensation");
    antiAliasing_ = findPass("AntiAliasing");
    midTex_ = findSharedTexture();
}

void ScriptCompOpticsCompensation::update(Size outputSize) {
    midTex_->resize(outputSize);
    // Without anti-aliasing the distortion draws straight to the output, and midTex_ is left out
    // of the chain.
    distortion_.wire(InputTex, antiAliasing ? midTex_ : OutputTex);
    antiAliasing_.show(antiAliasing);
    if (antiAliasing) antiAliasing_.wire(midTex_, OutputTex);

    // The bounded value is written back to the field. If the bounds cross, MinFov wins, because it
    // is applied last.
    fov = std::max(std::min(fov, MaxFov), MinFov);
    const double aspect = static_cast<double>(outputSize.width) / outputSize.height;
    // A barrel fov of 0.5 on a square picture is 28.6 degrees, an f of about 0.16. A pincushion
    // fov of 90 on a 2:1 picture is halved to 45 degrees, an f of 0.25.
    const double degrees = inverseLensDistortion ? fov / std::max(aspect, 1.0) : fov * widestBarrelDegrees(aspect);
    const double f = std::clamp(degrees / 180, 0.0, mostHalfTurns);
    const auto [k1, k2] = inverseLensDistortion ? getPincushionDistortParam(f) : getBarrelDistortParam(f);

    // The anti-aliasing pass works out from the same model where the picture was squeezed.
    for (Material* material : {distortion_.material.get(), antiAliasing_.material.get()}) {
        material->set("u_distortParam1", k1);
        material->set("u_distortParam2", k2);
        material->set("u_inverseLensDistortion", int{inverseLensDistortion});
        material->set("u_center", center);
        // The shorter side has scale 1 and the longer one the ratio of the sides: 1920 by 1080
        // gives about 1.78 and 1.
        material->set("u_fovXScale", std::max(aspect, 1.0));
        material->set("u_fovYScale", std::max(1 / aspect, 1.0));
        material->set("u_fillBorders", int{fillBorders});
    }
    // A barrel at f = 0 has both coefficients at 0 and so squeezes nothing.
    antiAliasing_.material->set("u_squeezes", int{!inverseLensDistortion && f > 0});
}

ScriptCompOpticsCompensation& addOpticsCompensation(SceneBuilder& scene, const EffectPlace& place) {
    auto& optics = addEffect<ScriptCompOpticsCompensation>(scene, place);
    optics.tessoSharedRt = {scene.renderTexture()};
    // onStart looks the passes up by these two names, so they must change together.
    addEffectPass(scene, optics, "OpticsCompensation", shaders::lensDistortion);
    addEffectPass(scene, optics, "AntiAliasing", shaders::lensAntiAliasing);
    return optics;
}

// The manager and the effect get the same two textures, and the manager reaches the effect through
// its root entity.
void addLensCorrection(SceneBuilder& scene, TessoManagerLite::Slider slider) {
    auto& manager = scene.entity("TessoManager").attachComponent<TessoManagerLite>(slider);
    manager.InputTex = scene.input();
    manager.OutputTex = scene.output();
    manager.tessoEffectRoot =
        &addOpticsCompensation(scene, {"TessoOpticsCompensation", scene.input(), scene.output()}).entity();
}

}  // namespace zelvo
