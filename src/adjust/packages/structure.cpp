/*
 * Changes local contrast in one pass that compares the input picture with its surroundings. The
 * script on a separate entity goes with the slider, and the analysis nodes come from
 * StructureStatistics.
 */
#include "adjust/structure.h"

#include "adjust/shaders.h"
#include "adjust/structure_fit.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    const TexturePtr& analysed = scene.scene().host().inputPicture();
    // The strength starts at 0. The surroundings are made from the same picture that is analysed;
    // taking them from another would make the two incomparable.
    scene.pass("structure", shaders::structure,
               {{"structureStrength", 0.0},
                {"analysedTexture", analysed},
                {"structureSurroundings", addStructureSurroundings(scene, analysed)}});
    scene.entity("SeekModeScript").attachComponent<structure::SeekModeScript>();
}

}  // namespace

Package structure() {
    return {
        .name = "structure",
        .summary = "Less or more local contrast, without halos at edges",
        .controls = {centredSlider("structure", "Softens or strengthens local contrast"),
                     setting("is_video", "1 for a video, whose every frame is measured; 0 for a still picture")},
        .analysis = {.nodes = StructureStatistics::nodes()},
        .features = {sceneFeature("structure/", buildScene)},
        .trial = {.copies = 8},
    };
}

}  // namespace zelvo::packages
