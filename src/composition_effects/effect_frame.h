#pragma once

#include <span>
#include <vector>

#include "composition/effect_object.h"
#include "core/base_size.h"
#include "core/scene/scene_builder.h"

namespace zelvo {

/// Below this an amount counts as none.
inline constexpr double Eps = 1e-5;

/// The camera on the entity "Camera" + name, and the material that it draws on "Entity" + name.
struct EffectPass {
    Camera* camera = nullptr;
    MaterialPtr material;

    void show(bool visible) const { camera->entity().visible = visible; }
    /// The source is the material's "u_inputTexture".
    void wire(const TexturePtr& source, const TexturePtr& target) const;
};

/// The shell of an image effect. It owns no pixels: each update turns its fields and the size of its output into the
/// wiring and the material values of the passes below its entity, so a second update in a frame changes nothing.
class EffectFrame : public EffectObject {
public:
    /// Given by the scene. The first is the texture between two passes.
    std::vector<TexturePtr> tessoSharedRt;

    /// An option arrives as its index and is stored as its name; anything that is no index selects the first.
    void setEffectAttr(std::string_view key, const Value& value) override;
    /// Does nothing without an output, or if the scene lacks something that the effect looked for.
    void onUpdate(double seconds) final;

protected:
    using Options = std::span<const std::string_view>;

    virtual void update(Size outputSize) = 0;

    /// A field that every update clamps, for good.
    void exposeRanged(std::string_view name, double& field, double min, double max);
    /// The field starts as the first option. The name and the options must outlive the effect.
    void exposeOption(std::string_view name, std::string& field, Options options);

    // For onStart. Each looks below the effect's own entity only, and logs what is missing.
    [[nodiscard]] SceneEntity* findEntity(std::string_view entityName);
    [[nodiscard]] MaterialPtr findMaterial(std::string_view entityName);
    [[nodiscard]] EffectPass findPass(const std::string& passName);
    [[nodiscard]] TexturePtr findSharedTexture();
    template <class T>
    [[nodiscard]] T* findBelow(std::string_view entityName) {
        const SceneEntity* found = entity().lookupDescendant(entityName);
        T* component = found != nullptr ? found->firstComponent<T>() : nullptr;
        if (component == nullptr) giveUpWithout(entityName);
        return component;
    }

private:
    struct Range {
        double* field;
        double min;
        double max;
    };

    void giveUpWithout(std::string_view entityName);

    std::vector<Range> ranges_;
    std::map<std::string_view, Options> options_;
    bool complete_ = true;
};

/// Where an effect stands in a scene.
struct EffectPlace {
    std::string name;
    TexturePtr input;
    TexturePtr output;
    /// By default the scene's root.
    SceneEntity* parent = nullptr;
};

/// An entity with the effect on it, for its passes to be added below.
template <class Effect>
Effect& addEffect(SceneBuilder& scene, const EffectPlace& place) {
    auto& effect = scene.entity(place.name, place.parent).attachComponent<Effect>();
    effect.store("InputTex", place.input);
    effect.store("OutputTex", place.output);
    return effect;
}

/// A camera below the effect, which draws nothing until the effect gives it a target.
Camera& addEffectCamera(SceneBuilder& scene, const EffectObject& effect, std::string name);

/// The two entities of an EffectPass.
void addEffectPass(SceneBuilder& scene, const EffectObject& effect, const std::string& passName,
                   std::unique_ptr<MeshRenderer> renderer);
void addEffectPass(SceneBuilder& scene, const EffectObject& effect, const std::string& passName, const Shader& shader);

/// A camera that scales its input texture down to its target, by averaging.
void addReducingCamera(SceneBuilder& scene, const EffectObject& effect, std::string name);

}  // namespace zelvo
