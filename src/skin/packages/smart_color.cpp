/*
 * Describes a package with one full pass and the system that sets its values. The slider key, the
 * pass name and the graph and node names come from the constants the system itself compares with,
 * so a change there reaches both sides.
 */
#include "skin/smart_color.h"

#include "core/package.h"
#include "skin/shaders.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    scene.pass(smart_colour::passName, shaders::smartColor);
    scene.system<smart_colour::CorvinAlgorithm>();
}

}  // namespace

Package smart_color() {
    return {
        .name = "smart_color",
        .summary = "Automatic tone and colour, worked out from the picture itself",
        .controls = {slider(smart_colour::intensityKey, "Strength of the enhancement")},
        .analysis = {.nodes = {{smart_colour::nodeName, "colour_enhancement"}},
                     .graphIdentifier = smart_colour::graphName},
        .features = {sceneFeature("SmartColor/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
