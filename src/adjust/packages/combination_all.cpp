/*
 * Builds the tone panel as two features. The first prepares its textures, among them a colour
 * cube, a blurred reduction, a sharpening base and a grain tile, and gathers them in one value map
 * for a single final pass. The second handles brilliance in a pass of its own. The controls share
 * one list, but the brilliance slider is bound in the second scene, while the panel's script sits
 * in the first.
 */
#include "adjust/shaders.h"
#include "adjust/sharpening_base.h"
#include "adjust/slider_binding.h"
#include "adjust/structure_fit.h"
#include "adjust/tone_panel.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

// Fractions of the shorter side.
constexpr double textureSigma = 0.004;
// On a shorter side of 1080 this is about 38 pixels, against about 4 for the texture sigma.
constexpr double brillianceSigma = 0.035;

// At this size the texture sigma covers 540 * 0.004, about 2.2 pixels. The value may not fall
// below sharpeningShortSide, or the static_assert in buildPanel stops the build.
constexpr int textureShortSide = 540;
constexpr double brillianceEdgeContrast = 0.12;

void buildPanel(SceneBuilder& scene) {
    using Panel = combination::SeekModeScript;
    // Starts from the defaults that the script itself declares, so the pass has values before the
    // first control arrives; the textures are added to the same map.
    ValueMap values = Panel::finalDefaults();
    values.set("colourMap", addColourCube(scene, "color_map", shaders::panelColourMap, Panel::colourMapDefaults()));
    values.set("structureFit", addStructureFit(scene));
    // Made once and read twice, by the blur and by the sharpening base.
    const TexturePtr reduced = addReduction(scene, "textureReduce", scene.input(), textureShortSide);
    values.set("softened", addBlur(scene, "textureBlur", reduced, textureSigma));
    // Texture and sharpness measure their detail at alike scales, and one reduction holds enough for both.
    static_assert(textureShortSide >= sharpeningShortSide);
    values.set("sharpeningBase", addSharpeningBase(scene, "sharpening", reduced));
    values.set("grainTile", addGrainTile(scene, "grainTile"));
    // Edges between colours are found on the player's input, which stays the same while earlier packages change.
    const TexturePtr& analysed = scene.scene().host().inputPicture();
    values.setAll(
        {{"analysedTexture", analysed}, {"structureSurroundings", addStructureSurroundings(scene, analysed)}});
    // Has to follow the calls that fill the map, since the pass is given the values as they stand
    // here.
    scene.pass("final", shaders::panelFinal, values);
    scene.entity("SeekModeScript").attachComponent<Panel>();
}

// The fit is made first because Pass0 takes it as an input. The amount, ins, starts at 0 and
// changes through the slider binding.
void buildBrilliance(SceneBuilder& scene) {
    const TexturePtr fit = addEdgeAwareFit(scene, "base", scene.input(), brillianceSigma, brillianceEdgeContrast);
    scene.pass("Pass0", shaders::brilliance, {{"ins", 0.0}, {"fit", fit}});
    scene.entity("SeekModeScript").attachComponent<splendor::SeekModeScript>();
    // Finds its target by name, so Pass0 and ins must match the pass above, and the tag must match
    // the brilliance control in the package.
    scene.system<ImageBusinessSlider>(SliderBinding{"brilliance", "Pass0", "ins"});
}

}  // namespace

Package combination_all() {
    return {
        .name = "combination-all",
        .summary = "The tone and colour panel: light, colour, detail and grain",
        .controls =
            {
                centredSlider("exposure", "Up to one and a half stops less or more light"),
                centredSlider("brightness", "Darkens or brightens the middle tones"),
                centredSlider("contrast", "Flattens or steepens the tones"),
                centredSlider("highlight", "Darkens or brightens the light tones"),
                centredSlider("shadow", "Deepens or opens the dark tones"),
                centredSlider("lightSensation", "Less or more light on what is lit, keeping the shadows"),
                centredSlider("temperature", "Cooler or warmer"),
                centredSlider("tone", "Greener or more magenta"),
                centredSlider("saturation", "From grey to vivid"),
                centredSlider("vibrance", "Saturation for muted colours first, sparing skin"),
                slider("fade", "Lifts the blacks, like an old print"),
                slider("brilliance", "Opens dark areas and calms bright ones, keeping their detail"),
                centredSlider("Internal_Structure", "Less or more local contrast"),
                slider("oilTexture", "Brings out fine surface texture"),
                slider("sharp", "Sharpens edges"),
                slider("grain", "Adds film grain"),
            },
        .features = {sceneFeature("combination/", buildPanel), sceneFeature("splendor/", buildBrilliance)},
        .trial = {.copiesWithAll = 12},
    };
}

}  // namespace zelvo::packages
