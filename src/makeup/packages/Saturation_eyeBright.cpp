/*
 * Brightens the eyes in two passes: one draws them brightened into a texture, and the next mixes
 * that texture in by eyeDetailIntensity. The order matters, as the second reads what the first has
 * drawn.
 */
#include "makeup/eye_bright.h"
#include "makeup/face_gate.h"
#include "makeup/makeup_package.h"
#include "makeup/shaders.h"

namespace zelvo::packages {
namespace {

void buildPasses(SceneBuilder& scene) {
    // The eyes at full strength, which a slider that moves then only has to mix in.
    const TexturePtr brightened = scene.renderTexture();
    scene.pass("makeup", shaders::brightEyesMesh, {{"inputTextureSize", FaceMaskMesh::initialInputSize.vec()}},
               {.target = brightened, .blend = Blend::Mix});
    // The intensity starts at 0, and the gate sits on this pass alone.
    scene
        .pass("retouch", shaders::brightEyesMix,
              {{"brightened", brightened}, {"useMask", 0}, {"eyeDetailIntensity", 0.0}})
        .attachComponent<makeup::FaceGate>();
}

}  // namespace

Package Saturation_eyeBright() {
    using namespace makeup;
    // The feature's path comes from the handler's class, so the two agree on it.
    return makeupPackage({
        .name = "Saturation_eyeBright",
        .summary = "Brighter, clearer eyes, alike on all faces",
        .controls = {slider("Saturation_eyeBright", "How bright and clear the eyes are")},
        .features = {generalEffectFeature(std::string(EyeBright::featurePath), buildPasses)},
        .handlers = handlers<EyeBright>(),
    });
}

}  // namespace zelvo::packages
