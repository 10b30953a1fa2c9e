/*
 * Draws freckles on several faces by giving each its own slot with its own multiplying material.
 * The slots hang on one gated camera, and a single system serves them all.
 */
#include "makeup/face_gate.h"
#include "makeup/face_overlays.h"
#include "makeup/makeup_package.h"
#include "makeup/shaders.h"

namespace zelvo::packages {
namespace {

class AlwaysReady final : public HostEventHandlers {
public:
    // Answers true to every effect event, whatever its code.
    HandlerResult onEffectEvent(HostContext& /*context*/, int /*code*/) override { return true; }
};

void buildScene(SceneBuilder& scene) {
    const Camera& camera = scene.camera("Camera");
    camera.entity().attachComponent<makeup::FaceGate>();
    // Slot names count from 1, so they run from "face1" up to and including maxFaceNum.
    for (int slot = 1; slot <= maxFaceNum; ++slot) {
        makeup::addFaceSlot(scene, camera, "face" + std::to_string(slot),
                            makeMaterial(shaders::freckles, {{"intensity", 0.0}}, Blend::Multiply));
    }
    scene.system<makeup::Face3DSystem>();
}

}  // namespace

Package ZVMakeupFreckle() {
    using namespace makeup;
    return makeupPackage({
        .name = "ZVMakeupFreckle",
        .summary = "Freckles over the nose and cheeks, face by face",
        .controls = {faceSelection("the first"), slider("ZVMakeupFreckle", "How many freckles show, and how dark")},
        .features = {sceneFeature("Freckle/", buildScene)},
        .handlers = handlers<AlwaysReady>(),
    });
}

}  // namespace zelvo::packages
