/*
 * Restores and brightens the painted area in one feature and offers a second one for the
 * highlight. The main feature draws a mask of the face's features, gives it to the inpainting
 * together with the brush layer, and composites the fill over the picture.
 */
#include "brush/retouch/inpainting_pens.h"
#include "brush/shaders.h"

namespace zelvo::packages {
namespace {

constexpr double brushHardness = 0.4;
// Limits the mask's short side to 320, whatever the size of the picture.
constexpr SizeRule featureMaskSize{.maxShortSide = 320};
// What one takes the pen to: the shadow under an eye.
constexpr double trialY = 0.355, trialFromX = 0.40, trialToX = 0.46;

void buildScene(SceneBuilder& scene) {
    const BrushLayer& layer = addFeatureBrush(scene, brushHardness);
    const TexturePtr features = scene.renderTexture(featureMaskSize, PixelFormat::Grey8);
    // The target is cleared first, and Max blending keeps the larger value where shapes overlap,
    // so overlaps do not add up.
    scene.pass("makeup", shaders::faceFeatures, {{"uInputTextureSize", FaceMaskMesh::initialInputSize.vec()}},
               {.target = features, .clear = true, .blend = Blend::Max});
    // The intensity of 1 is the start that the ZV_Brighten text states.
    const TexturePtr filled = addInpainting(scene, layer, shaders::brightenFill, {{"blendIntensity", 1.0}}, features);
    addBrushPass(scene, "final", shaders::fillComposite, {{"filled", filled}}, &layer);
}

// Uses the composite shader with neither a fill nor a brush layer, since this feature does no
// inpainting of its own.
void buildHighlight(SceneBuilder& scene) {
    addBrushPass(scene, "final", shaders::fillComposite, {}, nullptr);
}

}  // namespace

Package zv_restoration_brighten_v1() {
    using Handlers = RestorationBrightenHandlers;
    // The analysis asks for faces, which the feature mask needs.
    return {
        .name = "ZV_Restoration_Brighten_v1",
        .summary = "Pen that restores marks and shadows from the skin around them, and brightens",
        .controls =
            PenControls()
                .strength("ZV_Brighten", "How fully the painted area is restored and brightened; starts at 1")
                .option("eraser", "How much of the unprocessed picture comes back")
                .option("ZV_Restoration_Brighten_AlgoType", "0 replaces all that is painted, 1 only what is darker")
                .size()
                .history()
                .highlight()
                .list,
        .analysis = {.needs = {.faces = true}},
        .features = {feature<BrushedEffectFeature>(std::string(Handlers::mainPath), buildScene),
                     feature<BrushedEffectFeature>(std::string(Handlers::brushPath), buildHighlight)},
        .handlers = handlers<Handlers>(),
        .trial = {.before = strokeSteps(trialY, trialFromX, trialToX), .paints = true, .copies = 8},
    };
}

}  // namespace zelvo::packages
