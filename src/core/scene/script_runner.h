#pragma once

#include <bitset>

#include "core/event.h"

namespace zelvo {

class Component;
class EffectScene;
class Script;

/// Calls the scripts of one scene, in the order in which they were attached.
class ScriptRunner {
public:
    explicit ScriptRunner(EffectScene& scene) : scene_(scene) {}

    /// Every kind is delivered until a script narrows the list, which then holds for all scripts of the scene.
    void clearEventKinds() { accepted_.reset(); }
    void acceptEventKind(EventKind kind) { accepted_.set(static_cast<std::size_t>(kind)); }
    void acceptOnly(std::initializer_list<EventKind> kinds) {
        clearEventKinds();
        for (const EventKind kind : kinds) acceptEventKind(kind);
    }

    void start();
    void dispatch(const Event& event);
    void setProperty(std::string_view name, const Value& value);
    void update(double seconds);
    void lateUpdate(double seconds);
    void destroy();

    void componentAdded(Component& component);
    void componentRemoved(Component& component);

private:
    /// Starts a script on first use, which also catches those that were attached after the scene started.
    static Script& started(Script& script);

    EffectScene& scene_;
    std::bitset<8> accepted_ = std::bitset<8>().set();
    bool running_ = false;
};

}  // namespace zelvo
