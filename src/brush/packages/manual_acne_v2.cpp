#include "brush/restoration/companions.h"
#include "brush/restoration/retouch_brush_system.h"
#include "brush/shaders.h"
#include "core/shaders.h"

namespace zelvo::packages {
namespace {

void buildScene(SceneBuilder& scene) {
    const restoration::DownsampleThresholds thresholds;
    const TexturePtr working = makeRenderTexture(Size{});
    KeyValueTable& table =
        inner_loop::addTable(scene, {{"downsampleTex", working},
                                     {"algorithmCropMaterial", makeMaterial(shaders::restorationCrop)},
                                     {"previewMesh", makeFullScreenQuad()},
                                     {"downsampleThreshold", thresholds.picture},
                                     {"faceDownsampleThreshold", thresholds.face},
                                     {"brush_undo", false},
                                     {"brush_redo", false},
                                     {"canvas_reset", 0.0}});
    table.name = "restoration_pen_history_textures";
    // The restoration sees the picture at the working size. A texture finer than that must even out there rather than
    // beat into coarse stripes, which the restored spot would then carry; the smoothing is as wide as needed for
    // threads that are only just too fine, and nothing at all while the working size is the picture's.
    constexpr double antiAliasing = 0.7;
    scene.pass("downsample", shaders::reduce, {{"smoothing", antiAliasing}},
               {.source = table.texture("inputTex"), .target = working});
    table.set("previewMaterial", makeMaterial(shaders::restorationPreview, {{"inputTexture", table.get("inputTex")}}));
    addCompositeCamera(scene, "FilterCamera").name = "FilterCamera_camera";

    const stroke_vek::Options logging{.logTag = restoration::strokeLogTag, .logsStart = false};
    const auto say = [&](std::string_view text) { scene.scene().host().log(LogLevel::Error, text, logging.logTag); };
    say("stroke_vek module loaded");
    attachCanvas(scene.entity("RestorationPen"), strokeScript<restoration::stroke_vek>(logging), "restoration_pen")
        .oneStrokePerFrame = true;
    say("stroke_vek module export ready");
    scene.system<restoration::RetouchBrushSystem>();
    scene.system<restoration::SnapLRControllerSystem>();
}

}  // namespace

Package manual_acne_v2() {
    const std::string tag(restoration::protocolPrefix);
    return {
        .name = "manual_acne_v2",
        .summary =
            "Brush that removes a spot when the finger lifts; it starts switched on, and commands need a value of 1",
        .controls =
            PenControls(tag, "the brush").canvasReset().brushColour("the highlight on a stroke in progress").list,
        .analysis = {.needs = {.faces = true},
                     .nodes = {{std::string(restoration::nodeName), "spot_restoration"}},
                     .graphIdentifier = std::string(restoration::graphName)},
        .features = {sceneFeature("SkinRestoration/", buildScene)},
        .handlers = handlers<restoration::RefreshRequests>(),
        .innerLoop = true,
        .trial = {.before = setStep(tag + "#brush_size", 20) + "," + strokeSteps(),
                  .noNeutral = "it has no strength: the stroke is the edit",
                  .paints = true,
                  .copies = 5},
    };
}

}  // namespace zelvo::packages
