/*
 * Builds the SmoothV10 feature and its sliders, and runs the script behind them. The feature puts
 * all resources into a table, onStart() reads them from there and records the passes once, and
 * onUpdate() submits that recording or a plain copy. Events never touch the recording: they write
 * strengths into a property block that the recorded draw refers to. The Perioral choice has to be
 * the same for the sliders, the table and the script.
 */
#include "skin/smooth_v10.h"

#include "skin/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo {
namespace {

constexpr const char* tableEntity = "SmoothV10";
// The upper end of smoothIntensity: a "Smooth_ALL" of 1 gives 0.5625, and one of 0.5 gives
// 0.28125.
constexpr double fullSmoothing = 0.5625;
constexpr double sharpeningWithSmoothing = 0.3;

/// Any of these above 0 selects the passes.
constexpr std::array<std::string_view, 5> strengths{"smoothIntensity", "eyeDetailIntensity", "removePouchIntensity",
                                                    "removeNasolabialFoldsIntensity", "removePerioralIntensity"};

ValueMap makeResources(SceneBuilder& scene, SmoothV10::Perioral perioral) {
    const auto layer = [&] { return scene.renderTexture(skinLayerSize, PixelFormat::RgbaReal); };
    const glm::vec2 across(1, 0), down(0, 1);
    // One texture used twice in the table: as the target "makeup_rt" and, already bound, as the
    // face_mask of "blur4_material".
    const TexturePtr guide = scene.renderTexture(skinLayerSize);
    const MaterialPtr smooth = makeMaterial(shaders::smoothFaces, {{"fullSmoothing", fullSmoothing},
                                                                   {"smoothIntensity", 0.0},
                                                                   {"sharpIntensity", 0.0},
                                                                   {"eyeDetailIntensity", 0.0},
                                                                   {"removePouchIntensity", 0.0},
                                                                   {"removeNasolabialFoldsIntensity", 0.0}});
    // The material has this property only when the mouth retouch is present.
    if (perioral == SmoothV10::Perioral::Present) smooth->set("removePerioralIntensity", 0.0);
    return {
        {"makeup_facemesh", FaceMeshFitter::makeMesh()},
        {"input_texture", scene.input()},
        {"makeup_material", makeMaterial(shaders::fittedFaceGuide, {{"skinMask", addSkinMask(scene)}}, Blend::Max)},
        {"blur1_material", makeMaterial(shaders::skinBlur, {{"axis", across}})},
        {"blur2_material", makeMaterial(shaders::skinBlur, {{"axis", down}})},
        {"blend_material", makeMaterial(shaders::skinBlend)},
        {"blur3_material", makeMaterial(shaders::skinToneBlur, {{"axis", across}})},
        {"blur4_material", makeMaterial(shaders::skinToneBlur, {{"axis", down}, {"face_mask", guide}})},
        {"smooth_material", smooth},
        {"makeup_rt", guide},
        {"blur1_rt", layer()},
        {"blur2_rt", layer()},
        {"blend_rt", layer()},
        {"output_rt", scene.output()},
    };
}

}  // namespace

void SmoothV10::onStart() {
    // Comes first, because the mesh and the recording below are looked up in it. If the table is
    // not found, resources_ is simply empty.
    resources_ = PassResources(find<KeyValueTable>(tableEntity));
    meshUpdateTool_ = FaceMeshFitter(resources_.mesh("makeup_facemesh"));
    scene().scriptRunner().acceptOnly({EventKind::ComposerParameter});
    recordPasses();
}

// Connects the materials to the textures and then records the passes in the order in which they
// depend on each other. The recording stays valid for the script's lifetime because it refers to
// the table's textures and to the two property blocks, whose contents may change later.
void SmoothV10::recordPasses() {
    for (const char* material : {"blur1_material", "blur2_material", "blend_material"}) {
        resources_.bind(material, "faceSkinMaskTexture", "makeup_rt");
    }
    resources_.bind("blend_material", "blurImageTexture", "blur2_rt");
    resources_.bind("blur3_material", "face_mask", "makeup_rt");
    resources_.bind("smooth_material", "preImg", "blend_rt");
    // By the time the last pass samples them, blur1_rt and blur2_rt no longer hold the smoothing
    // blur but the tone blur recorded after it.
    resources_.bind("smooth_material", "blur1", "blur1_rt");
    resources_.bind("smooth_material", "blur2", "blur2_rt");
    resources_.bind("smooth_material", "face_mask", "makeup_rt");
    resources_.bind("smooth_material", mainTexture, "input_texture");

    CommandBuffer& commands = *commandBufStatic_;
    // The guide has to be drawn first, since the blurs, the blend and the last pass all sample it.
    resources_.recordMask(commands, "makeup_facemesh", "makeup_rt", "makeup_material", makeupMaterialBlock_);
    resources_.recordFilter(commands, "input_texture", "blur1_rt", "blur1_material");
    resources_.recordFilter(commands, "blur1_rt", "blur2_rt", "blur2_material");
    // Starts from the input again and reads blur2_rt through blurImageTexture, so it must come
    // after the second blur and before the tone blur overwrites that texture.
    resources_.recordFilter(commands, "input_texture", "blend_rt", "blend_material");
    // From here the two blur textures are used again, for the tone. This works only because
    // blend_rt already holds what was needed from them.
    resources_.recordFilter(commands, "blend_rt", "blur1_rt", "blur3_material");
    resources_.recordFilter(commands, "blur1_rt", "blur2_rt", "blur4_material");

    // The last pass changes only the faces, so it is drawn only there.
    commands.copy(resources_.texture("input_texture"), resources_.texture("output_rt"));
    // There is no clear here, unlike in recordMask(), because the copied input has to remain
    // visible around the faces.
    commands.setTarget(resources_.texture("output_rt"));
    commands.drawMesh(resources_.mesh("makeup_facemesh"), glm::mat4(1), resources_.material("smooth_material"), 0, 0,
                      smoothMaterialBlock_);
}

void SmoothV10::onUpdate(double /*seconds*/) {
    // These values depend on the input's size alone, so they are worked out again only when it
    // changes. The offsets are one pixel as a fraction of the picture: 1 / 720 for a width of 720.
    if (const Size size = scene().input()->size(); size != size_) {
        size_ = size;
        makeupMaterialBlock_->set("uMVPMatrix", pixelToClip(size));
        smoothMaterialBlock_->set("widthOffset", 1.0 / size.width);
        smoothMaterialBlock_->set("heightOffset", 1.0 / size.height);
    }
    // Needs the size_ updated above. In a frame without a result the mesh keeps its last shape.
    if (const auto result = host().currentAlgorithmResult()) meshUpdateTool_.fit(*result, size_);

    // Reads the block and not the material, because onEvent() writes the strengths only there.
    // With none above 0, a single copy replaces the seven passes.
    if (std::ranges::any_of(strengths, [&](std::string_view name) { return smoothMaterialBlock_->real(name) > 0; })) {
        scene().submitCommands(commandBufStatic_);
    } else {
        resources_.passThrough(scene());
    }
}

void SmoothV10::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    DrawPropertyBlock& block = *smoothMaterialBlock_;
    // Only the smoothing itself scales with the slider; sharpening and eye detail are set to fixed
    // values beside it.
    if (control->tag == "Smooth_ALL") {
        block.set("smoothIntensity", control->value * fullSmoothing);
        block.set("sharpIntensity", sharpeningWithSmoothing);
        block.set("eyeDetailIntensity", 1.0);
    } else if (control->tag == "Pouch_ALL") {
        block.set("removePouchIntensity", control->value);
    } else if (control->tag == "NasolabialFolds_ALL") {
        block.set("removeNasolabialFoldsIntensity", control->value);
    } else if (control->tag == "Perioral_ALL" && perioral_ == Perioral::Present) {
        // Reached only if the script was made with Present, the variant whose material also has
        // this property.
        block.set("removePerioralIntensity", control->value);
    }
}

FeatureFactory smoothingFeature(std::string path, SmoothV10::Perioral perioral) {
    // Captured by value, because the factory runs the function after this call has returned.
    return sceneFeature(std::move(path), [perioral](SceneBuilder& scene) {
        // The table's name is what onStart() searches for, so both must use tableEntity.
        scene.table(tableEntity, makeResources(scene, perioral));
        scene.system<SmoothV10>(perioral);
    });
}

std::vector<Control> smoothingControls(SmoothV10::Perioral perioral) {
    std::vector<Control> controls{
        slider("Smooth_ALL", "Smooths the skin, and makes eyes and features crisper with it"),
        slider("Pouch_ALL", "Lightens the pouches under the eyes"),
        slider("NasolabialFolds_ALL", "Softens the folds beside the nose"),
    };
    // Without this check the package would show a slider whose events onEvent() ignores.
    if (perioral == SmoothV10::Perioral::Present) {
        controls.push_back(slider("Perioral_ALL", "Lightens shadows and lines around the mouth"));
    }
    return controls;
}

}  // namespace zelvo
