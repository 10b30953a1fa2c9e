/*
 * Builds the same portrait retouch in two forms, a single pass or a chain of split passes, and
 * registers both as features along with an empty blur feature. The handlers' takesSinglePass tells
 * which form the device uses, and only that one gets a brush layer. Both forms draw on the same
 * prepared textures: smoothed skin, skin tone, a pore tile and a skin mask.
 */
#include "brush/retouch/manual_retouch.h"
#include "brush/shaders.h"
#include "core/passes.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {
namespace {

using Handlers = ManualRetouchHandlers;

constexpr double brushHardness = 0.3;

/// One pass for all retouches, or the three that share them, numbered from 1 as manual_retouch.glsl has them.
void buildRetouch(SceneBuilder& scene, bool singlePass) {
    // Strokes would only pile up in the feature that this device never renders.
    const bool inUse = singlePass == Handlers::takesSinglePass(scene.scene().host());
    // Where takesSinglePass is true, the call with singlePass true gets the layer and the other
    // gets null; where it is false, it is the other way round. The passes are built in both cases.
    const BrushLayer* layer = inUse ? &addFeatureBrush(scene, brushHardness) : nullptr;

    // The guide comes first because both the smoothing and the tone below are steered by it, and
    // the tone in turn starts from the smoothed picture.
    const TexturePtr guide = scene.renderTexture(skinLayerSize);
    scene.pass("guide", shaders::manualGuide, {}, {.target = guide, .clear = true});
    const TexturePtr smoothed = addSmoothedSkin(scene, "smooth_blur", scene.input(), guide);
    // "original" stays the untouched input in every split pass, although the source of those
    // passes moves on.
    ValueMap values{{"original", scene.input()},
                    {"smoothed", smoothed},
                    {"tone", addSkinTone(scene, "tone_blur", smoothed, guide)},
                    {"poreTile", addGrainTile(scene, "pores")},
                    {"skinMask", addSkinMask(scene)}};
    if (singlePass) return addBrushPass(scene, "final", shaders::manualRetouch, values, layer);
    for (int stage = 1; const char* pass : Handlers::splitPasses) {
        // The shader learns its share of the work from this number, so the order of splitPasses
        // matters: the first name gets 1, the second 2.
        values.set("stage", stage++);
        // Each pass takes the output so far as its source, so the retouches add up instead of
        // replacing one another.
        addBrushPass(scene, pass, shaders::manualRetouch, values, layer, {.source = scene.output()});
    }
}

}  // namespace

// The features are registered under the paths that the handlers define, so both sides must use the
// same constants.
Package zv_manual() {
    return {
        .name = "ZV_Manual",
        .summary = "Portrait retouch of skin, eyes and teeth, where you paint",
        .controls =
            PenControls()
                .strength("ZV_Smooth", "Smooths blotches and lines, and keeps the pores")
                .strength("ZV_MatteSkin", "Takes the shine off")
                .strength("ZV_SkinTexture", "Brings out the texture of the skin")
                .strength("ZV_RemovePouch", "Lightens pouches and dark circles")
                .strength("ZV_RemoveNasolabialFolds", "Softens folds")
                .strength("ZV_BrightenEyes", "Makes eyes clear and bright")
                .strength("ZV_WhitenTeeth", "Whitens teeth")
                .size()
                .history()
                .highlight()
                .option("brushTag", "The app's number for the brush in use; all retouches share one mask", 6)
                .option("ZV_BlurEnable", "Says that the picture has changed, which the retouch notices by itself")
                .list,
        .analysis = {.needs = {.skinMask = true}},
        // The blur feature has nothing to keep: the engine draws the retouch's layers again just when they change.
        .features = {generalEffectFeature(std::string(Handlers::blurPath), [](SceneBuilder&) {}),
                     feature<BrushedEffectFeature>(std::string(Handlers::singlePath),
                                                   [](SceneBuilder& scene) { buildRetouch(scene, true); }),
                     feature<BrushedEffectFeature>(std::string(Handlers::splitPath),
                                                   [](SceneBuilder& scene) { buildRetouch(scene, false); })},
        .handlers = handlers<Handlers>(),
        .trial = {.before = strokeSteps(0.36), .paints = true, .copies = 8},
    };
}

}  // namespace zelvo::packages
