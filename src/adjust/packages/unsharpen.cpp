/*
 * Sharpens a picture under the control of a blurred skin map, then clears haze from the result.
 * The map, the two sharpening bases and the surroundings are prepared first; SkinSegFilter writes
 * an intermediate picture and EntityDehaze reads it. Both filters start with an intensity of 0.
 */
#include "adjust/unsharpen.h"

#include "adjust/shaders.h"
#include "adjust/sharpening_base.h"
#include "core/passes.h"
#include "core/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {

namespace {

constexpr SizeRule skinMapSize{.maxShortSide = 360};
/// The haze is measured over a wide neighbourhood, on a small picture. Sigma is a fraction of the shorter side.
constexpr int surroundingsShortSide = 64;
// On a shorter side of 64 pixels this is a sigma of 3.2 pixels.
constexpr double surroundingsSigma = 0.05;
/// A soft picture has lost both the finest detail and some that is a little coarser: this many times the finest spread.
constexpr double mediumSpread = 2;

void buildScene(SceneBuilder& scene) {
    const TexturePtr map = scene.renderTexture(skinMapSize);
    scene.pass("skinMap", shaders::copy, {}, {.source = addSkinMask(scene), .target = map});
    // Draws onto the map that the copy has just filled, so it belongs after the copy and before
    // the blur.
    scene.pass("pet", shaders::petFace, {{"u_face_pet_type", 0.0}},
               {.source = map, .target = map, .mesh = std::make_shared<Mesh>()});

    const TexturePtr across = scene.renderTexture(skinMapSize);
    const TexturePtr blurred = scene.renderTexture(skinMapSize);
    // One pass for each direction: `across` carries the horizontal result to the vertical pass,
    // and only `blurred` is used afterwards.
    scene.pass("EntityBlurX", shaders::skinMapBlur, {{"vertical", 0}}, {.source = map, .target = across});
    scene.pass("EntityBlurY", shaders::skinMapBlur, {{"vertical", 1}}, {.source = across, .target = blurred});

    // Made once and shared by the fine and the medium base.
    const TexturePtr reducedPicture = addSharpeningReduction(scene, "sharpening", scene.input());
    const TexturePtr sharpened = scene.renderTexture();
    // The shader gets the same mediumSpread that the medium base was built with; the two must stay
    // equal.
    scene.pass("SkinSegFilter", shaders::unsharpenFilter,
               {{"intensity", 0.0},
                {"skinMap", blurred},
                {"fineBase", addSharpeningBase(scene, "fine", reducedPicture)},
                {"mediumBase", addSharpeningBase(scene, "medium", reducedPicture, mediumSpread)},
                {"mediumSpread", mediumSpread}},
               {.target = sharpened});
    // Measured on the input rather than on `sharpened`, so sharpening does not change the estimate
    // of the surroundings.
    const TexturePtr reduced = addReduction(scene, "surroundingsReduce", scene.input(), surroundingsShortSide);
    scene.pass("EntityDehaze", shaders::unsharpenDehaze,
               {{"intensity", 0.0}, {"surroundings", addBlur(scene, "surroundings", reduced, surroundingsSigma)}},
               {.source = sharpened});
    scene.entity("TempScriptVek").attachComponent<TempScriptVek>();
}

}  // namespace

Package unsharpen() {
    return {
        .name = "unsharpen",
        .summary = "Makes a soft picture crisper and a little clearer, going gently on skin",
        .controls = {slider("unsharpen", "How much crisper and clearer")},
        .analysis = {.needs = {.skinMask = true}},
        .features = {sceneFeature("unsharpen/", buildScene)},
        .trial = {.copies = 8},
    };
}

}  // namespace zelvo::packages
