/*
 * Builds one scene in which four pens paint makeup and share a single blend material. Helper
 * passes first prepare a blurred picture, a softened one and a glitter tile as that material's
 * textures; then each pen gets a canvas, a parameter table and an indicator. The table from
 * parametersOf serves twice, as the pen's live parameters and as the source of which extra
 * controls the package offers.
 */
#include "brush/makeup_pen.h"
#include "brush/shaders.h"
#include "brush/stroke_vek.h"
#include "composition_effects/gaussian_blur.h"
#include "core/passes.h"

namespace zelvo::packages {
namespace {

struct MakeupPen {
    // Names the pen's entity and ends its control tags, so MultiPen can match the two;
    // parametersOf compares it as well.
    const char* name;
    /// What its components are named after.
    const char* role;
    // Used only in the texts of the controls.
    const char* paint;
    glm::vec3 colour;
};

// MultiPen finds tables and canvases by the endings "_pen_params" and "_pen_brush", so a role
// should keep its "_pen" ending.
constexpr std::array<MakeupPen, 4> pens{{
    {"SkinPen", "skin_pen", "foundation", {0.89, 0.71, 0.6}},
    {"ColorPen", "color_pen", "colour", {0.8, 0.2, 0.32}},
    {"GlitterPen", "glitter_pen", "glitter", {1, 0.85, 0.55}},
    {"GlossPen", "gloss_pen", "gloss", {1, 1, 1}},
}};

// Sets both the blur itself and the gloss pen's parameter, which have to agree at the start.
constexpr double startBlurLevel = 30;
constexpr int softSkinSide = 360;
constexpr double softSkinSigma = 0.006;
constexpr Size glitterTileSize{512, 512};

// MultiPen rejects a key that is not in the table, so a new control needs its starting value here.
ValueMap parametersOf(const MakeupPen& pen) {
    ValueMap parameters{{"makeup_intensity", 0.7},       {"brush_color_r", pen.colour.r},
                        {"brush_color_g", pen.colour.g}, {"brush_color_b", pen.colour.b},
                        {"brush_color_a", 1.0},          {"brush_undo", false},
                        {"brush_redo", false},           {"brush_clear", false}};
    // The string_view makes this compare the text; two plain pointers would be compared by
    // address.
    if (pen.name == std::string_view("GlitterPen")) parameters.set("texture_density", 0.5);
    if (pen.name == std::string_view("GlossPen"))
        parameters.setAll({{"blur_level", startBlurLevel}, {"blurCount", 0.0}});
    return parameters;
}

void buildScene(SceneBuilder& scene) {
    const TexturePtr blurred = scene.renderTexture();
    addPenGaussianBlur(scene, {.name = makeup_pen::blurEntity, .input = scene.input(), .output = blurred}).intensity =
        startBlurLevel;
    const TexturePtr soft =
        addBlur(scene, "SoftSkin", addReduction(scene, "SoftSkinReduce", scene.input(), softSkinSide), softSkinSigma);
    const TexturePtr glitter = makeRenderTexture(glitterTileSize);
    // Lets the 512 by 512 tile carry on past its edges when it is sampled beyond them.
    glitter->wrap = Texture::Wrap::Repeat;
    scene.pass("GlitterTile", shaders::glitterTile, {}, {.target = glitter, .clear = true});

    // Made before the pens, because each indicator below is attached to an entity that this camera
    // sees.
    const Camera& camera = addMultiPenCamera(
        scene, makeMaterial(shaders::makeupPen,
                            {{"uBlurTexture", blurred}, {"uSoftTexture", soft}, {"uGlitterTile", glitter}}));
    for (const MakeupPen& pen : pens) {
        BrushCanvas& canvas =
            addPen(scene, pen.name, strokeScript({.logTag = "MakeupPen"}), parametersOf(pen), pen.role);
        scene.seenBy(camera, pen.name + std::string("Indicator")).attachComponent<StrokeIndicatorRenderer>(canvas);
    }
    scene.system<makeup_pen>();
}

}  // namespace

Package zv_makeup_pen() {
    Package package{
        .name = "ZVMakeupPen",
        .summary = "Pens that paint foundation, colour, glitter and gloss; set their values while a pen is on",
        .features = {sceneFeature("MakeupPen/", buildScene)},
        .trial = {.paints = true, .copies = 8},
    };
    // The trial switches every pen on before the strokes, and as MultiPen gives a touch to each
    // enabled pen, all of them paint.
    for (const MakeupPen& pen : pens) {
        const std::string prefix = "ZVMakeup" + std::string(pen.name);
        const std::string paint = pen.paint;
        PenControls controls(prefix, paint);
        controls.strength("makeup_intensity", "Strength of the " + paint + "; starts at 0.7")
            .brushColour("the " + paint)
            .highlight()
            .skipRender();
        // Asking the table, not the pen's name, keeps the controls in step with the parameters:
        // only the glitter pen has a density, only the gloss pen a blur level.
        const ValueMap own = parametersOf(pen);
        if (own.has("texture_density")) controls.option("texture_density", "How close the flakes lie");
        if (own.has("blur_level")) controls.option("blur_level", "Width of the shine; starts at 30", 100);
        std::ranges::move(controls.list, std::back_inserter(package.controls));
        package.trial.before += setStep(prefix, 1) + ",";
    }
    package.trial.before += strokeSteps();
    return package;
}

}  // namespace zelvo::packages
