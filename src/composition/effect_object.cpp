/*
 * Gives effects their two texture fields and keeps fields and properties in step.
 */
#include "composition/effect_object.h"

namespace zelvo {

EffectObject::EffectObject() {
    fields.expose("InputTex", &InputTex);
    fields.expose("OutputTex", &OutputTex);
}

void EffectObject::setEffectAttr(std::string_view key, const Value& value) {
    // store() lacks this check, so textures can be wired into fields that are still empty.
    if (fields.holdsValue(key)) store(key, value);
}

void EffectObject::store(std::string_view key, const Value& value) {
    if (fields.set(key, value)) properties.set(key, value);
}

void logCompositionError(const HostServices& host, std::string_view text) {
    host.log(LogLevel::Error, text, compositionLogTag);
}

}  // namespace zelvo
