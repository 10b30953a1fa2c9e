#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/scene/command_buffer.h"
#include "core/scene/entity.h"
#include "core/scene/script_runner.h"

namespace zelvo {

class Camera;
class Renderer;
class ScriptSystem;

/// The entities of one feature, between the picture that it reads and the one that it writes.
class EffectScene {
public:
    explicit EffectScene(HostServices& host);
    EffectScene(const EffectScene&) = delete;
    EffectScene& operator=(const EffectScene&) = delete;
    ~EffectScene();

    /// At first the effect's name, which is also that of its algorithm graph.
    std::string name;

    [[nodiscard]] HostServices& host() const { return host_; }
    [[nodiscard]] ScriptRunner& scriptRunner() { return scriptRunner_; }

    /// What the feature before this one produced.
    [[nodiscard]] const TexturePtr& input() const { return input_; }
    /// Starts every frame as the input, so a scene that draws nothing passes the picture on.
    [[nodiscard]] const TexturePtr& output() const { return output_; }

    /// The nameless entity above all others, which also carries the script systems.
    [[nodiscard]] SceneEntity& root() { return root_; }
    [[nodiscard]] const SceneEntity& root() const { return root_; }
    [[nodiscard]] SceneEntity* lookupEntity(std::string_view entityName) const {
        return root_.lookupDescendant(entityName);
    }
    SceneEntity& newEntity(std::string entityName) { return root_.addChild(std::move(entityName)); }
    /// Copies an entity with its subtree and its clonable components, as its last sibling.
    SceneEntity& duplicateEntity(const SceneEntity& original, std::string entityName);
    /// The entity lives until the end of the frame, so this is safe from inside its own callbacks.
    void removeEntity(SceneEntity& entity);

    /// Runs the buffer within this frame, in the order of submission.
    void submitCommands(CommandBufferPtr commands);
    /// Hands each submitted buffer over, once.
    template <class Action>
    void takeSubmitted(Action run) {
        for (const CommandBufferPtr& commands : submitted_) run(*commands);
        submitted_.clear();
    }

    /// Visits every T in the order of attaching. The action may attach and detach components.
    template <class T, class Action>
    void forEach(Action action) const {
        if constexpr (hasList<T>) {
            const auto& list = std::get<std::vector<T*>>(lists_);
            for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
                if (list[i] != nullptr) action(*list[i]);
            }
        } else {
            forEach<Component>([&](Component& component) {
                if (auto* match = dynamic_cast<T*>(&component)) action(*match);
            });
        }
    }

    template <class T, class Action>
    void forEachShown(Action action) const {
        forEach<T>([&](T& component) {
            if (component.entity().shown()) action(component);
        });
    }

    /// Destroys what was detached or removed during the frame.
    void endFrame();

private:
    friend class SceneEntity;

    // The kinds that every frame visits have lists of their own, which spares it the casts.
    template <class T>
    static constexpr bool hasList =
        std::is_same_v<T, Component> || std::is_same_v<T, Script> || std::is_same_v<T, ScriptSystem> ||
        std::is_same_v<T, Camera> || std::is_same_v<T, Renderer>;

    void enter(Component& component);
    void retire(std::unique_ptr<Component> component);

    HostServices& host_;
    ScriptRunner scriptRunner_{*this};
    TexturePtr input_;
    TexturePtr output_;
    std::vector<CommandBufferPtr> submitted_;
    std::tuple<std::vector<Component*>, std::vector<Script*>, std::vector<ScriptSystem*>, std::vector<Camera*>,
               std::vector<Renderer*>>
        lists_;
    std::vector<std::unique_ptr<SceneEntity>> retiredEntities_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    SceneEntity root_{*this, nullptr, ""};
};

}  // namespace zelvo
