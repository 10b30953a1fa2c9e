#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/scene/component.h"

namespace zelvo {

struct Transform {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    [[nodiscard]] glm::mat4 matrix() const;
};

/// A named node of a scene. It owns its components and its children, which keep their order.
class SceneEntity {
public:
    SceneEntity(EffectScene& scene, SceneEntity* parent, std::string name);
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;
    ~SceneEntity();

    std::string name;
    /// The entity's own flag; see shown().
    bool visible = true;
    /// Cameras draw the entity if their mask has this bit.
    int layer = 0;
    Transform transform;

    [[nodiscard]] EffectScene& scene() const { return scene_; }
    /// Null for the scene's root.
    [[nodiscard]] SceneEntity* parent() const { return parent_; }
    [[nodiscard]] std::span<const std::unique_ptr<SceneEntity>> children() const { return children_; }
    [[nodiscard]] std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Whether the entity and all its ancestors are visible.
    [[nodiscard]] bool shown() const;
    [[nodiscard]] glm::mat4 worldMatrix() const;

    SceneEntity& addChild(std::string childName);
    /// Makes the entity the last child of another, which must not lie below it.
    void moveUnder(SceneEntity& newParent);
    /// The first entity of that name below this one, depth first.
    [[nodiscard]] SceneEntity* lookupDescendant(std::string_view descendantName) const;

    template <class T, class... Arguments>
    T& attachComponent(Arguments&&... arguments) {
        return static_cast<T&>(attachComponent(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& attachComponent(std::unique_ptr<Component> component);
    /// The component lives until the end of the frame, so this is safe from inside its own callbacks.
    void detachComponent(Component& component);

    template <class T>
    [[nodiscard]] T* firstComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

private:
    friend class EffectScene;
    std::unique_ptr<SceneEntity> leaveParent();

    EffectScene& scene_;
    SceneEntity* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneEntity>> children_;
};

}  // namespace zelvo
