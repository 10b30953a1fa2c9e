/*
 * Sets up a pen whose shader works on the host's input picture and on a texture derived from it.
 * The table and canvas are made first, then the blend camera, and the system that runs the pen is
 * added last, when all of them exist.
 */
#include "adjust/structure_fit.h"
#include "brush/shaders.h"
#include "brush/stroke_vek.h"
#include "brush/structure_pen.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    ValueMap parameters{{"makeup_intensity", 0.6}};
    // Starts the brush as opaque white, with all four channels at 1. This has to happen before
    // addPen puts the map into the table.
    for (const ColourChannel& channel : colourChannels) parameters.set(channel.brushKey, 1.0);
    addPen(scene, "StructurePen", strokeScript({.logTag = "StructurePen"}), parameters);
    const TexturePtr& analysed = scene.scene().host().inputPicture();
    addBlendCamera(
        scene, {{&shaders::structurePen}},
        {{"analysedTexture", analysed}, {"structureSurroundings", addStructureSurroundings(scene, analysed)}});
    scene.system<structure_pen>();
}

}  // namespace

Package zv_structure_pen() {
    // Serves as the package's name and as the tag prefix, so a control's tag reads
    // ZVStructurePen#makeup_intensity and the bare name is the switch.
    const std::string name = "ZVStructurePen";
    return {
        .name = name,
        .summary = "Pen that brings out texture and local contrast where you paint",
        .controls = PenControls(name, "the pen")
                        .strength("makeup_intensity", "How much structure the painted area gains; starts at 0.6")
                        .option("brush_color_a", "Opacity of the strokes that follow")
                        .canvasReset()
                        .highlight()
                        .skipRender()
                        .list,
        .analysis = {.nodes = StructureStatistics::nodes()},
        .features = {sceneFeature("StructurePen/", buildScene)},
        .trial = {.before = setStep(name, 1) + "," + strokeSteps(), .paints = true, .copies = 5},
    };
}

}  // namespace zelvo::packages
