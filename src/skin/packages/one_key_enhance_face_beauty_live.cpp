/*
 * Chains the passes of the live smoothing. The skin mask and the faces give a face mask,
 * "makeupPost" turns that into the guide, and the input is smoothed under this guide. The order
 * follows the data, because each pass samples a texture that an earlier one fills.
 */
#include "skin/live_smoothing.h"
#include "skin/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    const FaceMaskPass faces = addFaceMaskPass(scene, "makeup", shaders::faceGuide, {{"skinMask", addSkinMask(scene)}});
    const TexturePtr guide = scene.renderTexture(skinLayerSize);
    scene.pass("makeupPost", shaders::guideSwitch, {{"useFaceMask", 1}},
               {.source = faces.mask, .target = guide, .clear = true});
    const TexturePtr smoothed = addSmoothedSkin(scene, "blur", scene.input(), guide);
    // Drawn with the mesh of the face mask pass, so pixels outside the faces are not touched.
    // smoothIntensity starts at 0 until something sets it.
    scene.pass("smooth", shaders::smoothFaces,
               {{"preImg", smoothed}, {"face_mask", guide}, {"fullSmoothing", 1.0}, {"smoothIntensity", 0.0}},
               {.mesh = faces.mesh});
}

}  // namespace

Package one_key_enhance_face_beauty_live() {
    return {
        .name = "one_key_enhance_face_beauty_live",
        .summary = "One-tap skin smoothing for live pictures and video",
        .controls = {slider(LiveSmoothing::tag, "Smooths blotches and lines, and keeps the pores")},
        .analysis = onFaceSkin(),
        .features = {generalEffectFeature(LiveSmoothing::featurePath, buildScene)},
        .handlers = handlers<LiveSmoothing>(),
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
