/*
 * Carries property changes into a script and looks up materials for it, logging when an entity or
 * its renderer is not found.
 */
#include "core/scene/script.h"

namespace zelvo {

void Script::setProperty(std::string_view property, const Value& value) {
    // Store and field are written before the callback, which thus sees both up to date. It runs
    // even if no field takes the value.
    properties.set(property, value);
    fields.set(property, value);
    onSetProperty(property, value);
}

MaterialPtr Script::materialOf(std::string_view entityName) const {
    const auto* renderer = find<Renderer>(entityName);
    return renderer != nullptr ? renderer->material : nullptr;
}

MaterialPtr Script::ownMaterial() const {
    if (const auto* renderer = entity().firstComponent<Renderer>()) return renderer->material;
    logMissing(entity().name);
    return nullptr;
}

void Script::logMissing(std::string_view entityName) const {
    host().log(LogLevel::Error, "entity \"" + std::string(entityName) + "\" is missing or lacks a component");
}

}  // namespace zelvo
