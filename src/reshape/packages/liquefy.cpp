/*
 * Builds a scene in two passes: LiquefyCamera draws the LiquifyMesh into a texture, and
 * BlendCamera draws that texture through the blend material.
 */
#include "reshape/liquefy.h"

#include "core/package.h"
#include "reshape/shaders.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    // One texture serves as camera target, as liquefyRT in the table and as input of the blend, so
    // all three must keep using this same object.
    const TexturePtr liquified = scene.renderTexture();
    scene.table("Table", {{"liquefyRT", liquified}});
    scene.seenBy(scene.camera("LiquefyCamera", {.target = liquified}), "Liquefy").attachComponent<LiquifyMesh>();
    scene.mesh(scene.camera("BlendCamera"), "Blend",
               makeMaterial(shaders::liquifyBlend, {{"u_dstTex", liquified}, {"u_blend", 1.0}}));
    // The full name is needed because plain liquefy means the package function in this namespace.
    scene.entity("liquefy").attachComponent<zelvo::liquefy>();
}

}  // namespace

Package liquefy() {
    return {
        .name = "liquefy",
        .summary = "Pushes the picture around with a finger, with undo and redo; driven by messages",
        .features = {sceneFeature("Liquefy/", buildScene)},
        .trial = {.moves = {{"push", R"({"message": ["effect_manual_liquefy_add", {
                                 "mode": 0, "size": 120, "intensity": $, "hardness": 1, "type": 0,
                                 "begin_x": 0, "begin_y": 0, "end_x": 0.04, "end_y": 0.02}]})"}},
                  .copies = 8},
    };
}

}  // namespace zelvo::packages
