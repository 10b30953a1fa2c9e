#pragma once

#include <string>

#include "core/scene/key_value_table.h"
#include "core/scene/script.h"

namespace zelvo {

struct PassOptions {
    /// The main texture. By default the scene's input.
    TexturePtr source;
    /// By default the scene's output.
    TexturePtr target;
    /// Whether the target starts transparent instead of as a copy of the source.
    bool clear = false;
    Blend blend = Blend::Replace;
    /// By default the full-screen quad.
    MeshPtr mesh;
    /// By default the scene's root.
    SceneEntity* parent = nullptr;
};

/// What a package describes its scene with. Cameras render in the order in which they are added here, each on a
/// layer of its own.
class SceneBuilder {
public:
    explicit SceneBuilder(EffectScene& scene) : scene_(scene) {}

    [[nodiscard]] EffectScene& scene() const { return scene_; }
    [[nodiscard]] const TexturePtr& input() const { return scene_.input(); }
    [[nodiscard]] const TexturePtr& output() const { return scene_.output(); }

    /// A render texture whose size follows the input's.
    [[nodiscard]] TexturePtr renderTexture(SizeRule rule = {}, PixelFormat format = PixelFormat::Rgba8) const {
        return makeRenderTexture(input(), rule, format);
    }

    SceneEntity& entity(std::string name, SceneEntity* parent = nullptr);
    KeyValueTable& table(std::string entityName, ValueMap entries = {});

    /// An entity with a camera, from the options' source, target, clear and parent.
    Camera& camera(std::string name, const PassOptions& options = {});
    /// An entity below the camera's, on its layer, for a renderer to be attached to.
    SceneEntity& seenBy(const Camera& camera, std::string name);
    /// Such an entity with a mesh renderer.
    MeshRenderer& mesh(const Camera& camera, std::string name, MaterialPtr material, MeshPtr mesh = nullptr);

    /// A whole pass on one entity: a camera and the mesh renderer that it draws.
    SceneEntity& pass(std::string name, const Shader& shader, ValueMap values = {}, const PassOptions& options = {});

    template <class System, class... Arguments>
    System& system(Arguments&&... arguments) {
        return scene_.root().attachComponent<System>(std::forward<Arguments>(arguments)...);
    }

private:
    EffectScene& scene_;
    int cameraCount_ = 0;
};

}  // namespace zelvo
