/*
 * Runs the frame that the image effects share: lookups on start, then clamped fields and a call to
 * the subclass's update. Fields are registered with their ranges or options, and setEffectAttr and
 * onUpdate work from these lists. One failed lookup stops the updates. The add functions build the
 * entities that the lookups expect, so both sides must compose the names alike.
 */
#include "composition_effects/effect_frame.h"

#include "core/shaders.h"

namespace zelvo {

void EffectPass::wire(const TexturePtr& source, const TexturePtr& target) const {
    material->set("u_inputTexture", source);
    camera->target = target;
}

void EffectFrame::setEffectAttr(std::string_view key, const Value& value) {
    const auto option = options_.find(key);
    if (option == options_.end()) return EffectObject::setEffectAttr(key, value);

    const Options names = option->second;
    const double index = value.number().value_or(0);
    // With three options, 2 selects the third, while 3, -1, 1.5 and NaN select the first. The test
    // has to precede the cast, because casting a double that does not fit the integer type is
    // undefined.
    const bool listed = index >= 0 && index < static_cast<double>(names.size()) && index == std::floor(index);
    store(key, names[listed ? static_cast<std::size_t>(index) : 0]);
}

void EffectFrame::onUpdate(double /*seconds*/) {
    if (!complete_ || !OutputTex || OutputTex->size().empty()) return;
    // The clamped values are written back before update runs, so its formulas may rely on the
    // ranges.
    for (const Range& range : ranges_) *range.field = std::clamp(*range.field, range.min, range.max);
    update(OutputTex->size());
}

// Keeps the field's address, which must stay valid for as long as the effect is updated.
void EffectFrame::exposeRanged(std::string_view name, double& field, double min, double max) {
    fields.expose(name, &field);
    ranges_.push_back({&field, min, max});
}

// The options must not be empty: front() is read here, and setEffectAttr falls back on index 0.
void EffectFrame::exposeOption(std::string_view name, std::string& field, Options options) {
    field = options.front();
    fields.expose(name, &field);
    options_.emplace(name, options);
}

SceneEntity* EffectFrame::findEntity(std::string_view entityName) {
    SceneEntity* found = entity().lookupDescendant(entityName);
    if (found == nullptr) giveUpWithout(entityName);
    return found;
}

MaterialPtr EffectFrame::findMaterial(std::string_view entityName) {
    const auto* renderer = findBelow<Renderer>(entityName);
    return renderer != nullptr ? renderer->material : nullptr;
}

EffectPass EffectFrame::findPass(const std::string& passName) {
    return {findBelow<Camera>("Camera" + passName), findMaterial("Entity" + passName)};
}

TexturePtr EffectFrame::findSharedTexture() {
    if (!tessoSharedRt.empty() && tessoSharedRt.front()) return tessoSharedRt.front();
    giveUpWithout(entity().name);
    return nullptr;
}

// Nothing sets complete_ back to true, so a later lookup that succeeds does not revive the effect.
void EffectFrame::giveUpWithout(std::string_view entityName) {
    logMissing(entityName);
    complete_ = false;
}

Camera& addEffectCamera(SceneBuilder& scene, const EffectObject& effect, std::string name) {
    Camera& camera = scene.camera(std::move(name), {.parent = &effect.entity()});
    camera.inputTexture = nullptr;
    camera.target = nullptr;
    return camera;
}

void addEffectPass(SceneBuilder& scene, const EffectObject& effect, const std::string& passName,
                   std::unique_ptr<MeshRenderer> renderer) {
    const Camera& camera = addEffectCamera(scene, effect, "Camera" + passName);
    scene.seenBy(camera, "Entity" + passName).attachComponent(std::move(renderer));
}

void addEffectPass(SceneBuilder& scene, const EffectObject& effect, const std::string& passName, const Shader& shader) {
    addEffectPass(scene, effect, passName, std::make_unique<MeshRenderer>(makeMaterial(shader)));
}

void addReducingCamera(SceneBuilder& scene, const EffectObject& effect, std::string name) {
    scene.mesh(addEffectCamera(scene, effect, std::move(name)), "Average", makeMaterial(shaders::reduce));
}

}  // namespace zelvo
