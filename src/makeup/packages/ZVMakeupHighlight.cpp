/*
 * Adds a highlighter to several faces through one additive slot per face. The slots, the Makeup3d
 * component and the face selection all draw on Makeup3d::slotNames, so the number of faces offered
 * follows the number of slots.
 */
#include "makeup/face_gate.h"
#include "makeup/face_overlays.h"
#include "makeup/gender_opacity.h"
#include "makeup/makeup_package.h"
#include "makeup/shaders.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    const Camera& camera = scene.camera("Camera");
    camera.entity().attachComponent<makeup::FaceGate>();
    for (const char* name : makeup::Makeup3d::slotNames) {
        // A slot starts disabled, so it adds no light until something enables it.
        makeup::addFaceSlot(scene, camera, name, makeMaterial(shaders::highlighter, {}, Blend::Add)).enabled = false;
    }
    scene.entity("Makeup3d").attachComponent<makeup::Makeup3d>();
    scene.system<makeup::EffectFaceMakeupSystemScript>();
}

}  // namespace

Package ZVMakeupHighlight() {
    using namespace makeup;
    // The analysis node is requested by the system's own constant, which keeps the two names in
    // step.
    return makeupPackage({
        .name = "ZVMakeupHighlight",
        .summary = "A pearly highlighter on the high points of the face, face by face",
        .controls = {faceSelection("the first", Makeup3d::slotNames.size()),
                     slider("ZVMakeupHighlight", "How strongly the highlighter gleams")},
        .analysis = {.nodes = {{.name = std::string(EffectFaceMakeupSystemScript::attributeNode)}}},
        .features = {sceneFeature("Highlight/", buildScene)},
    });
}

}  // namespace zelvo::packages
