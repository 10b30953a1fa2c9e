/*
 * Sets up a single pen that brightens the painted area: its canvas and parameters, a blend camera
 * with three shaders, and the system that drives them. The package adds the controls and a trial
 * that switches the pen on before it paints.
 */
#include "brush/brighten_pen.h"
#include "brush/shaders.h"
#include "brush/stroke_vek.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    // The control's text also states the starting value of 0.6, so change both together.
    addPen(scene, "BrightenPen", strokeScript({.logTag = "BrightenPen", .setsStrokeSize = false}),
           {{"brighten_intensity", 0.6}});
    addBlendCamera(scene, {{&shaders::brightenPen}, {&shaders::brightenMeanX}, {&shaders::brightenMeanY}});
    scene.system<brighten_pen>();
}

}  // namespace

Package zv_brighten_pen() {
    // Package name, control prefix and trial step share this one string.
    const std::string name = "ZVBrightenPen";
    PenControls controls(name, "the pen");
    controls.strength("brighten_intensity", "How much the painted area is brightened; starts at 0.6")
        .canvasReset()
        .highlight()
        .skipRender()
        .option("cache_reset", "Above 0.5, tells the pen that the picture has changed");
    controls.list.push_back(setting("ZV_BlurEnable", "The same as cache_reset", {.channel = Channel::Application}));
    return {
        .name = name,
        .summary = "Pen that brightens where you paint",
        .controls = controls.list,
        .features = {sceneFeature("BrightenPen/", buildScene)},
        .trial = {.before = setStep(name, 1) + "," + strokeSteps(), .paints = true, .copies = 5},
    };
}

}  // namespace zelvo::packages
