/*
 * Builds a chain of filters: the input picture is reduced, its median is rendered, and a blur goes
 * into a target of its own. The parameter table carries most of the textures between the stages,
 * so the order of the lines follows what each one reads. The blend material then joins input,
 * median and fine texture in two passes, and the pen's canvas and two script components are added
 * to the finished scene.
 */
#include "brush/inner_loop_stroke.h"
#include "brush/shaders.h"
#include "brush/skin_unify_pen.h"
#include "core/passes.h"

namespace zelvo::packages {
namespace {

/// Only the tone is taken from the median, so it can be small.
constexpr int toneSide = 360;

// Gives each filter a camera and a mesh of its own, so that every step renders into a separate
// target.
void addFilterPass(SceneBuilder& scene, const std::string& cameraName, std::string name, const Shader& shader,
                   TexturePtr target) {
    Camera& camera = scene.camera(cameraName, {.target = std::move(target), .clear = true});
    camera.name = cameraName;
    scene.mesh(camera, std::move(name), makeMaterial(shader));
}

void buildScene(SceneBuilder& scene) {
    KeyValueTable& table =
        inner_loop::addTable(scene, {{"GaussianBlurRT", scene.renderTexture()}, {"high_fq", 4.0}, {"threshold", 0.0}});
    table.set("RT1", addReduction(scene, "blit_camera", table.texture("inputTex"), toneSide));
    // Made from RT1, so the reduced texture has to be in the table before this line.
    const TexturePtr median = makeRenderTexture(table.texture("RT1"));
    addFilterPass(scene, "median_filter_camera", "MedianFilter", shaders::unifyMedian, median);
    addFilterPass(scene, "gaussian_blur_camera", "GaussianBlur", shaders::unifyBlur, table.texture("GaussianBlurRT"));

    // The median has no key in the table; the blend gets it through uMedianTex. The same material
    // goes to the table and to the multi-pen camera.
    const auto blend = std::make_shared<Material>(
        std::vector<MaterialPass>{{&shaders::unifyBlend}, {&shaders::unifyFineTexture}},
        ValueMap{{"u_inputTex", table.get("inputTex")}, {"uMedianTex", median}, {"uFineTex", scene.renderTexture()}});
    table.set("blendMaterial", blend);
    addMultiPenCamera(scene, blend);

    BrushCanvas& canvas = addPen(
        scene, "SkinUnifiedPen", strokeScript<inner_loop::stroke_vek>({.logTag = "SkinUnifiedPen"}),
        {{"brush_undo", false}, {"brush_redo", false}, {"brush_clear", false}, {"canvas_reset", false}}, "gloss_pen");
    canvas.oneStrokePerFrame = true;
    canvas.settings().material->set("marksOnly", 1);
    table.entity().attachComponent<skin_unify::acne_remove>();
    scene.system<skin_unify::makeup_pen>();
}

}  // namespace

Package zv_skin_unified_v1() {
    // An owned string, because PenControls and setStep take references to std::string.
    const std::string tag(skin_unify::penTag);
    return {
        .name = "ZV_SkinUnified_v1",
        .summary = "Pen that evens out skin and keeps its texture, more with each stroke",
        .controls = PenControls(tag, "the pen").canvasReset().highlight().skipRender().list,
        .features = {sceneFeature("SkinUnified/", buildScene)},
        .handlers = handlers<skin_unify::RefreshRequests>(),
        .innerLoop = true,
        .trial = {.before = setStep(tag, 1) + "," + strokeSteps(),
                  .noNeutral = "it has no strength: the stroke is the edit",
                  .paints = true,
                  .copies = 10},
    };
}

}  // namespace zelvo::packages
