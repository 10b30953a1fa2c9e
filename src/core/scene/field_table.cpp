/*
 * Reads and writes members of a script by name, through the typed pointers registered for them. An
 * access finds the name in the map and visits the pointer with its real type; a write first tries
 * a value of exactly that type, then a conversion. The table owns no field, so the members must
 * outlive it.
 */
#include "core/scene/field_table.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

template <class T>
bool assign(T& field, const Value& value) {
    const T* match = value.as<T>();
    if (match != nullptr) field = *match;
    return match != nullptr;
}

template <class T>
bool convert(T& field, const Value& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        const auto number = value.number();
        // For a bool, 0 gives false and 0.5 gives true; an int goes through floorToInt, since a
        // bare cast would cut towards zero.
        if (number) field = std::is_same_v<T, int> ? static_cast<T>(floorToInt(*number)) : static_cast<T>(*number);
        return number.has_value();
    }
    return false;
}

template <int Length>
bool convert(glm::vec<Length, float>& field, const Value& value) {
    const auto* reals = value.as<std::vector<float>>();
    // Three reals fit a vec3 but not a vec4; a mismatch leaves the field as it was.
    if (reals == nullptr || reals->size() != Length) return false;
    std::copy(reals->begin(), reals->end(), &field.x);
    return true;
}

}  // namespace

bool FieldTable::holdsValue(std::string_view name) const {
    const auto entry = fields_.find(name);
    if (entry == fields_.end()) return false;
    const auto* texture = std::get_if<TexturePtr*>(&entry->second);
    return texture == nullptr || **texture != nullptr;
}

Value FieldTable::get(std::string_view name) const {
    const auto entry = fields_.find(name);
    if (entry == fields_.end()) return {};
    return std::visit([](const auto* field) { return Value(*field); }, entry->second);
}

bool FieldTable::set(std::string_view name, const Value& value) {
    const auto entry = fields_.find(name);
    if (entry == fields_.end()) return false;
    return std::visit([&](auto* field) { return assign(*field, value) || convert(*field, value); }, entry->second);
}

}  // namespace zelvo
