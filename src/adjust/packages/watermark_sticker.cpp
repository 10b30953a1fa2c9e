/*
 * Places one image sticker and draws its content with a shader. The name "singleImage.png" links
 * the material to that shader, so both mentions must match. It has no controls and no neutral
 * setting.
 */
#include "adjust/shaders.h"
#include "adjust/sticker.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    addSticker(scene, {.materials = {{0, InfoSticker::Type::Image, "singleImage.png"}}},
               {{"singleImage.png", &shaders::stickerMark}});
}

}  // namespace

Package watermark_sticker() {
    return {
        .name = "watermark_sticker",
        .summary = "A small mark in the lower right corner",
        .features = {sceneFeature("Sticker/", buildScene)},
        .trial = {.noNeutral = "it is a sticker", .copies = 3},
    };
}

}  // namespace zelvo::packages
