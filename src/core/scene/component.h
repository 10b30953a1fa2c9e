#pragma once

#include <memory>
#include <string>

#include "core/value.h"

namespace zelvo {

class EffectScene;
class HostServices;
class SceneEntity;

/// Something attached to an entity, which owns it.
class Component {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Tells components of one kind apart; mostly empty.
    std::string name;

    // These three are valid from the moment of attaching, so not yet in a constructor.
    [[nodiscard]] SceneEntity& entity() const { return *entity_; }
    [[nodiscard]] EffectScene& scene() const;
    [[nodiscard]] HostServices& host() const;

    /// Called in every frame between the scripts' updates and their late updates, while the entity is shown.
    virtual void advance(double /*seconds*/) {}
    /// Called in every frame before the cameras, while the entity is shown. It may submit commands.
    virtual void beforeCameras() {}
    /// Whether the component needs further frames to finish what it was asked to do.
    [[nodiscard]] virtual bool busy() const { return false; }
    /// Adds the component's settings to the state report of its entity.
    virtual void describe(ValueMap& /*state*/) const {}
    /// The component for a duplicate of its entity; null if duplicates go without it.
    [[nodiscard]] virtual std::unique_ptr<Component> clone() const { return nullptr; }

protected:
    Component(const Component&) = default;

private:
    friend class SceneEntity;
    SceneEntity* entity_ = nullptr;
};

}  // namespace zelvo
