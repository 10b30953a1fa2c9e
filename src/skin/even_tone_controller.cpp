/*
 * Assembles the even skin tone package and switches its overlay on and off. Face info and slider
 * changes both end in setGanAlgorithmStatus, which switches the graph's nodes and the overlay's
 * enabled flag together. The overlay looks its nodes up by scene name, so the first start event
 * has to copy the effect's name to the scene. The exclusive flag that a slider change consults is
 * the one stored by the last face info.
 */
#include "skin/even_tone_controller.h"

#include "skin/shaders.h"
#include "skin/skin_passes.h"
#include "skin/smooth_v10.h"

namespace zelvo {
namespace {

constexpr const char* overlayPath = "SorvaneFeature/";
constexpr const char* smoothPath = "SorvaneFeatureV10/";
constexpr const char* pouchTag = "eye_detail_ovix+removePouchIntensity+50001";
constexpr const char* foldTag = "eye_detail_ovix+removeNasolabialFoldsIntensity+50001";

// The nodes are addressed by the effect's name, which onEffectEvent also gives to the scene, so
// this and the overlay's own lookups reach the same graph.
void setGanAlgorithmStatus(HostContext& context, FeatureHandle& feature, bool on) {
    operateGanAlgorithm(context.services().graph(), context.effectName(), on);
    feature.setStatusFlag(FeatureStatus::Enabled, on);
}

void buildOverlay(SceneBuilder& scene, EvenToneVariant variant) {
    // The guide material draws with Blend::Max, so where the meshes of two faces overlap the
    // larger value stays, not the one drawn last.
    const TexturePtr faceMask = scene.renderTexture(skinLayerSize);
    KeyValueTable& table =
        scene.table("resource", {{"makeup_facemesh", FaceMeshFitter::makeMesh()},
                                 {"input_texture", scene.input()},
                                 {"makeup_material", makeMaterial(shaders::fittedFaceGuide, {}, Blend::Max)},
                                 {"makeup_rt", faceMask},
                                 {"output_rt", scene.output()}});
    // EvenToneOverlay::onComponentAdded skips a table with another name, and would then have
    // neither mesh nor mask.
    table.name = "resource";
    scene.mesh(scene.camera("Camera_camera"), "ganSmooth",
               makeMaterial(shaders::evenTonePatch, {{"faceMask", faceMask},
                                                     {"removePouchIntensity", 0.0},
                                                     {"removeNasolabialFoldsIntensity", 0.0},
                                                     {"sharpIntensity", 0.0},
                                                     {"eyeLightIntensity", 0.0}}));
    scene.system<EvenToneOverlay>(variant);
}

}  // namespace

// The map keeps views and not copies, so the characters of the tag must outlive the controller.
EvenToneController::EvenToneController(std::string_view evenToneTag)
    : intensities_{{evenToneTag, 0}, {pouchTag, 0}, {foldTag, 0}} {}

HandlerResult EvenToneController::onEffectEvent(HostContext& context, int code) {
    // Only the first effectStarted gets past this, so the scene is named once.
    if (sceneNamed_ || code != effectStarted) {
        context.hostLog(LogLevel::Error, "effect not init!");
        return {};
    }
    sceneNamed_ = true;
    SceneFeature* overlay = asSceneFeature(context.findFeature(overlayPath));
    if (overlay != nullptr) overlay->sceneOf().name = context.effectName();
    return {};
}

HandlerResult EvenToneController::onFaceInfo(HostContext& context, const FaceInfo& /*faces*/) {
    FeatureHandle* overlay = context.findFeature(overlayPath);
    if (overlay == nullptr) return false;
    ganExclusiveFlag_ = overlay->isExclusiveFor(exclusiveAllParam);
    setGanAlgorithmStatus(context, *overlay, true);
    // The smoothing feature may be absent, and the overlay runs without it. No handler of this
    // class enables it again.
    if (FeatureHandle* fallback = context.findFeature(smoothPath))
        fallback->setStatusFlag(FeatureStatus::Enabled, false);
    return {};
}

HandlerResult EvenToneController::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    FeatureHandle* overlay = context.findFeature(overlayPath);
    if (overlay == nullptr) return false;
    // A tag outside the map changes no value, but the status is still worked out anew below.
    if (const auto known = intensities_.find(tag); known != intensities_.end()) known->second = value;
    // One positive value is enough: with tone 0, pouches 0.3 and folds 0 the overlay runs, and it
    // stops once the pouches return to 0. An exclusive package keeps it off whatever the values.
    const bool wanted = std::ranges::any_of(intensities_, [](const auto& entry) { return entry.second > 0; });
    setGanAlgorithmStatus(context, *overlay, wanted && !ganExclusiveFlag_);
    return {};
}

// The scene callback holds its own copy of the variant, as it outlives this call.
Package evenTonePackage(std::string name, std::string summary, EvenToneVariant variant) {
    return {
        .name = std::move(name),
        .summary = std::move(summary),
        .controls = {slider(std::string(variant.tag), "Evens out red, dark and sallow blotches",
                            {.channel = Channel::Application}),
                     idleControl(pouchTag, Channel::Application), idleControl(foldTag, Channel::Application)},
        .analysis = onFaces({{evenToneNode, "even_skin_tone"}, {evenToneAlignmentNode, "face_alignment"}}),
        .features = {sceneFeature(overlayPath, [variant](SceneBuilder& scene) { buildOverlay(scene, variant); }),
                     smoothingFeature(smoothPath, SmoothV10::Perioral::Absent)},
        .handlers = handlers<EvenToneController>(variant.tag),
        .trial = {.copies = 3},
    };
}

}  // namespace zelvo
