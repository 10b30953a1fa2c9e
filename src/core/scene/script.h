#pragma once

#include <string_view>

#include "core/event.h"
#include "core/host/host_services.h"
#include "core/scene/field_table.h"
#include "core/scene/renderer.h"
#include "core/scene/scene.h"

namespace zelvo {

using PropertyStore = ValueMap;

/// Logic that turns events and analysis results into scene values. A script's callbacks never overlap and never
/// throw: a missing piece is logged and the step returns.
class Script : public Component {
public:
    Script() = default;
    Script(const Script&) = delete;

    /// Once, before any other callback below. The input's size is known by now.
    virtual void onStart() {}
    /// Both in every frame in which the script's entity is shown.
    virtual void onUpdate(double /*seconds*/) {}
    virtual void onLateUpdate(double /*seconds*/) {}
    /// Between frames, for each event of a kind that the scene accepts.
    virtual void onEvent(const Event& /*event*/) {}
    virtual void onSetProperty(std::string_view /*name*/, const Value& /*value*/) {}
    virtual void onDestroy() {}

    PropertyStore properties;
    FieldTable fields;

    /// Sets a property from outside the script, and with it the exposed field of that name.
    void setProperty(std::string_view property, const Value& value);

protected:
    /// The first T on the scene's entity of that name; null, with a log line, if there is none.
    template <class T>
    [[nodiscard]] T* find(std::string_view entityName) const {
        const SceneEntity* found = scene().lookupEntity(entityName);
        T* component = found != nullptr ? found->firstComponent<T>() : nullptr;
        if (component == nullptr) logMissing(entityName);
        return component;
    }

    /// The material of a renderer, on the named entity or the script's own; null, with a log line, if there is none.
    [[nodiscard]] MaterialPtr materialOf(std::string_view entityName) const;
    [[nodiscard]] MaterialPtr ownMaterial() const;

    void logMissing(std::string_view entityName) const;

private:
    friend class ScriptRunner;
    bool started_ = false;
};

/// A script that belongs to one entity.
class ScriptComponent : public Script {};

/// A script that looks after a whole scene. Before its start it is shown every component that the scene has.
class ScriptSystem : public Script {
public:
    virtual void onInit() {}
    virtual void onComponentAdded(Component& /*component*/) {}
    virtual void onComponentRemoved(Component& /*component*/) {}
};

/// The time of a time-driven script, in seconds.
struct Clock {
    double startTime = 0;
    double endTime = 3;
    double curTime = 0;

    [[nodiscard]] double elapsed() const { return curTime - startTime; }

    /// Lets the app set the three as properties.
    void exposeIn(FieldTable& fields) {
        fields.expose("startTime", &startTime);
        fields.expose("endTime", &endTime);
        fields.expose("curTime", &curTime);
    }
};

}  // namespace zelvo
