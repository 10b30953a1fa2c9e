/*
 * Adds one pass per image, mixed over the scene's output; a source without an asset makes at()
 * throw.
 */
#include "adjust/sticker.h"

namespace zelvo {

void addSticker(SceneBuilder& scene, const InfoSticker& sticker, const std::map<std::string, const Shader*>& assets) {
    // As fractions of the shorter side.
    constexpr double side = 0.13;
    // On a shorter side of 1080 pixels this is 27.
    constexpr double margin = 0.025;
    for (const InfoSticker::Entry& entry : sticker.materials) {
        scene.pass(entry.source, *assets.at(entry.source), {{"side", side}, {"margin", margin}},
                   {.source = scene.output(), .blend = Blend::Mix});
    }
}

}  // namespace zelvo
