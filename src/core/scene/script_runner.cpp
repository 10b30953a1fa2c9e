/*
 * Drives the callbacks of a scene's scripts and tells its systems which components come and go.
 * Scripts are started on first contact, so one attached in mid-run gets onStart before its first
 * event, property or update. Events and properties reach hidden scripts too, while updates do not.
 */
#include "core/scene/script_runner.h"

#include <utility>

#include "core/scene/script.h"

namespace zelvo {

Script& ScriptRunner::started(Script& script) {
    // The flag is set before the call, so a dispatch from inside onStart cannot start the script
    // again.
    if (!std::exchange(script.started_, true)) script.onStart();
    return script;
}

void ScriptRunner::start() {
    scene_.forEach<ScriptSystem>([&](ScriptSystem& system) {
        system.onInit();
        scene_.forEach<Component>([&](Component& component) { system.onComponentAdded(component); });
    });
    // Set after the walk above, so a component attached in onInit is not announced twice to that
    // system, and before onStart, whose attachments are announced.
    running_ = true;
    scene_.forEach<Script>(started);
}

void ScriptRunner::dispatch(const Event& event) {
    if (!accepted_.test(static_cast<std::size_t>(event.kind))) return;
    scene_.forEach<Script>([&](Script& script) { started(script).onEvent(event); });
}

void ScriptRunner::setProperty(std::string_view name, const Value& value) {
    scene_.forEach<Script>([&](Script& script) { started(script).setProperty(name, value); });
}

void ScriptRunner::update(double seconds) {
    scene_.forEachShown<Script>([&](Script& script) { started(script).onUpdate(seconds); });
}

void ScriptRunner::lateUpdate(double seconds) {
    scene_.forEachShown<Script>([&](Script& script) { started(script).onLateUpdate(seconds); });
}

void ScriptRunner::destroy() {
    running_ = false;
    scene_.forEach<Script>([](Script& script) {
        // A script that never started gets no onDestroy, and a second call finds the flag cleared.
        if (std::exchange(script.started_, false)) script.onDestroy();
    });
}

void ScriptRunner::componentAdded(Component& component) {
    if (!running_) return;
    scene_.forEach<ScriptSystem>([&](ScriptSystem& system) { system.onComponentAdded(component); });
}

void ScriptRunner::componentRemoved(Component& component) {
    if (!running_) return;
    auto* script = dynamic_cast<Script*>(&component);
    if (script != nullptr && std::exchange(script->started_, false)) script->onDestroy();
    scene_.forEach<ScriptSystem>([&](ScriptSystem& system) { system.onComponentRemoved(component); });
}

}  // namespace zelvo
