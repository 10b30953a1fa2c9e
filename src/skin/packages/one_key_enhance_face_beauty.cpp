/*
 * Describes a package whose scene is one mesh pass with the beautyPatch material under the scene's
 * camera, and a CorvinAlgorithm system added after it. The analysis asks for faces and for
 * skinUnify, and idles while no face is found.
 */
#include "core/package.h"
#include "skin/face_beauty.h"
#include "skin/shaders.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    scene.mesh(scene.camera("Camera_entity"), "face_gan", makeMaterial(shaders::beautyPatch));
    scene.system<face_beauty::CorvinAlgorithm>();
}

}  // namespace

Package one_key_enhance_face_beauty() {
    return {
        .name = "one_key_enhance_face_beauty",
        .summary = "One-tap clear and even skin on all faces",
        .controls = {slider(face_beauty::intensityKey, "How even the skin becomes")},
        .analysis = {.needs = {.faces = true, .skinUnify = true}, .idleWithoutFace = true},
        .features = {sceneFeature("FaceBeauty/", buildScene)},
        .trial = {.copies = 3},
    };
}

}  // namespace zelvo::packages
