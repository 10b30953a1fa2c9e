/*
 * Describes a package that hands its script a table of materials, render textures and one face
 * mesh, all found by key. The scene adds no passes of its own, so the drawing is left to the
 * ClarityAndFoundation system.
 */
#include "core/shaders.h"
#include "skin/clarity_and_foundation.h"
#include "skin/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {
namespace {

constexpr SizeRule gradientSize{.maxShortSide = 540};
// maskSigma is relative to the texture it works on: with a shorter side of 360 pixels it comes to
// 0.003 * 360 = 1.08 pixels.
constexpr SizeRule maskSize{.maxShortSide = 360};
/// As a fraction of the shorter side.
constexpr double maskSigma = 0.003;

void buildScene(SceneBuilder& scene) {
    // A function and not one shared texture, because each table entry that calls it asks the scene
    // for a render texture of its own.
    const auto mask = [&] { return scene.renderTexture(maskSize); };
    const auto gradients = [&] { return scene.renderTexture(gradientSize, PixelFormat::RgbaReal); };
    // The system is added without arguments, so these resources reach it by name, through the
    // table under tableEntity. A misspelt key still compiles.
    scene.table(
        ClarityAndFoundation::tableEntity,
        {
            {"facewarp_mesh", FaceMeshFitter::makeMesh()},
            {"input_texture", scene.input()},
            {"facewarp_material", makeMaterial(shaders::foundationFace, {}, Blend::Max)},
            {"prefusion_material", makeMaterial(shaders::clarityGradients)},
            {"maskrefine_material", makeMaterial(shaders::foundationSteady)},
            {"skinestimate_material", makeMaterial(shaders::foundationSkin, {{"skinMask", addSkinMask(scene)}})},
            {"horizontalblur_material",
             makeMaterial(shaders::blurAxis, {{"axis", glm::vec2(1, 0)}, {"sigma", maskSigma}})},
            {"maskrefinefinal_material", makeMaterial(shaders::foundationMask, {{"sigma", maskSigma}})},
            {"fusion_material", makeMaterial(shaders::clarityFusion)},
            {"facewarp_rt", mask()},
            {"prefusion_rt", gradients()},
            {"lastprefusion_rt", gradients()},
            {"maskrefine_rt", mask()},
            {"skinestimate_rt", mask()},
            {"blur_rt.rt", mask()},
            {"blur2_rt.rt", mask()},
            {"lastfinalmask_rt", mask()},
            {"output_rt", scene.output()},
        });
    scene.system<ClarityAndFoundation>();
}

}  // namespace

// The analysis is written out instead of taken from onFaceSkin(), which would also set
// idleWithoutFace. The clarity is meant for the whole picture, so it has work to do without a
// face.
Package ruihua() {
    return {
        .name = "ruihua",
        .summary = "Clarity for the whole picture and a foundation for its skin",
        .controls = {slider("Clear_ALL", "Makes detail crisper, and goes gently on faces"),
                     slider("Foundation_ALL", "Covers the skin with a light, even foundation")},
        .analysis = {.needs = {.faces = true, .skinMask = true}},
        .features = {sceneFeature("ClarityAndFoundation/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
