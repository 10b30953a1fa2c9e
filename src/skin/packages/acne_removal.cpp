/*
 * Puts together the package that covers spots with patches: a scene with one patch mesh and the
 * system that runs it, a graph with a patch node and an alignment node, and the controls for
 * strength and choice of face.
 */
#include "skin/acne_removal.h"

#include "core/package.h"
#include "skin/shaders.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    scene.mesh(scene.camera("Camera_entity"), "face_gan", makeMaterial(shaders::acnePatch));
    scene.system<AcneRemoval>();
}

}  // namespace

Package acne_removal() {
    // Held in a variable because the graph's name has to be set before the analysis moves into the
    // package.
    PackageAnalysis analysis =
        onFaces({{AcneRemoval::patchNode, "blemish_removal"}, {AcneRemoval::alignmentNode, "face_alignment"}});
    analysis.graphIdentifier = AcneRemoval::graphName;
    // The index runs from -1 to 9, so ten faces can have a strength of their own by index.
    return {
        .name = "acne_removal",
        .summary = "Removes dark and red spots from the faces of a still picture",
        .controls =
            {
                slider(AcneRemoval::intensityKey, "How far the spots fade"),
                setting("currentIndex",
                        "The face that the following strengths belong to; -1 for all without one of their own",
                        {.min = -1, .max = 9}),
                setting("currentTrackId", "The same by track id, which from then on replaces the index",
                        {.min = -1, .max = 1e9}),
            },
        .analysis = std::move(analysis),
        .features = {sceneFeature("AcneRemoval/", buildScene)},
        .trial = {.copies = 3},
    };
}

}  // namespace zelvo::packages
