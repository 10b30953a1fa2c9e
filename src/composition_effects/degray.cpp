/*
 * Feeds the haze measured by an analysis node, together with the app's strength, into one shader
 * pass. The package's scene holds the pass with its textures and an entity with the script. On
 * start the script looks up the material and its textures. Each update then follows the input
 * size, uploads whatever the node delivered and writes the uniforms. Events only store the
 * strength in the properties, so it reaches the shader with the next update.
 */
#include "composition_effects/degray.h"

#include "composition_effects/shaders.h"

namespace zelvo::degray {
namespace {

constexpr Size curveSize{256, 1};

}  // namespace

SeekModeScript::SeekModeScript() {
    fields.expose("startTime", &startTime);
    fields.expose("endTime", &endTime);
    fields.expose("curTime", &curTime);
    properties.set("debug", false);
    properties.set("dehazeStrength", 1.0);
}

void SeekModeScript::onStart() {
    width = host().inputPixelWidth();
    height = host().inputPixelHeight();
    material_ = materialOf(passEntity);
    if (!material_) return;
    skin_ = material_->texture("texture_skin");
    transmission_ = material_->texture("texture_trans");
    curves_ = material_->texture("texture_curves");
    if (!skin_ || !transmission_ || !curves_) {
        logMissing("the textures of " + std::string(passEntity));
        // onUpdate tests material_ alone, so clearing it here is what keeps the null textures from
        // being used.
        material_ = nullptr;
        return;
    }
    curves_->resize(curveSize);
    skin_->resize({width, height});
    transmission_->resize({width, height});
    // Starting puts the strength back to 1, so a value that an event stored earlier does not last.
    properties.set("debug", false);
    properties.set("dehazeStrength", 1.0);
    properties.set("inputTexture", material_->texture("texture_source"));
}

void SeekModeScript::onUpdate(double seconds) {
    // Only an editor build advances the time here; otherwise curTime stays as the exposed field
    // was last set.
    if (host().isEditorBuild()) curTime += seconds;
    if (!material_) return;
    const Size input = host().hostInputSize();
    // The curves are left out, since their size does not depend on the picture.
    if (input.width != width || input.height != height) {
        width = input.width;
        height = input.height;
        skin_->resize(input);
        transmission_->resize(input);
    }
    inputTexture = properties.texture("inputTexture");
    seekToTime(curTime - startTime);
}

void SeekModeScript::onEvent(const Event& event) {
    if (const auto control = event.control(); control && control->tag == strengthTag) {
        properties.set("dehazeStrength", control->value);
    }
}

// Needs material_, which onUpdate checks first. The time has no influence: the host's current
// result is what gets uploaded. Without outputs for this node, only the uniforms after the block
// are written.
void SeekModeScript::seekToTime(double /*time*/) {
    const auto result = host().currentAlgorithmResult();
    if (const NodeInfoMap* outputs = result ? result->nodeResultOf({host().effectName(), node}) : nullptr) {
        setAlgoTexture(*outputs, "skin_mask", "texture_skin");
        setAlgoTexture(*outputs, "transmission", "texture_trans");
        setAlgoTexture(*outputs, "curves", "texture_curves");
        // A measured strength of 0.8 reaches the shader as 0.4. The app's own strength travels
        // separately, in u_sliderInfos.
        if (const auto strength = getAlgoParams(*outputs, "strength")) material_->set("strength", *strength * 0.5);
        // Pairs of output key and material property; only alpha_skin changes its name on the way.
        for (const auto& [output, property] :
             {std::pair{"human", "human"}, {"tv", "tv"}, {"alpha_skin", "alpha_s_full"}}) {
            if (const auto value = getAlgoParams(*outputs, output)) material_->set(property, *value);
        }
    }
    material_->set("texture_debug", properties.texture("compareImage"));
    material_->set("texture_source", inputTexture);
    material_->set("u_sliderInfos", glm::vec4(static_cast<float>(properties.real("dehazeStrength")), 0, 0, 0));
    material_->set("debug", properties.get("debug").valueOr<bool>() ? 1 : 0);
}

void SeekModeScript::setAlgoTexture(const NodeInfoMap& outputs, std::string_view src, std::string_view dst) const {
    const TexturePtr texture = material_->texture(dst);
    if (auto image = outputs.get(src).valueOr<ImagePtr>(); image && texture) texture->uploadImage(std::move(image));
}

std::optional<double> SeekModeScript::getAlgoParams(const NodeInfoMap& outputs, std::string_view key) const {
    return outputs.has(key) ? outputs.get(key).number() : std::nullopt;
}

// The entity and texture names must agree with the lookups in onStart, the node's name with
// seekToTime, and the slider's tag with onEvent.
Package package() {
    const auto build = [](SceneBuilder& scene) {
        scene.pass(std::string(passEntity), shaders::degray,
                   {{"texture_source", scene.input()},
                    {"texture_skin", makeTexture()},
                    {"texture_trans", makeTexture()},
                    {"texture_curves", makeTexture()}});
        scene.entity("SeekModeScript").attachComponent<SeekModeScript>();
    };
    return {
        .name = "one_key_enhance_degray_live",
        .summary = "Takes the grey veil of haze off a picture or a video, and spares skin",
        .controls = {slider(std::string(strengthTag), "How much of the haze is taken away")},
        .analysis = {.nodes = {{.name = std::string(node), .method = "haze_estimate"}}},
        .features = {sceneFeature("Degray/", build)},
        .trial = {.copies = 8},
    };
}

}  // namespace zelvo::degray
