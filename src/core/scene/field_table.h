#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/value.h"

namespace zelvo {

/// The fields of a script that can be read and written by name. They stay ordinary typed members of the script.
class FieldTable {
public:
    using Field = std::variant<bool*, int*, double*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*,
                               std::vector<float>*, std::vector<glm::vec2>*, TexturePtr*>;

    void expose(std::string_view name, Field field) { fields_.emplace(name, field); }

    [[nodiscard]] bool has(std::string_view name) const { return fields_.contains(name); }
    /// Whether there is such a field, and it is not a texture field without a texture.
    [[nodiscard]] bool holdsValue(std::string_view name) const;
    /// Absent for a name that is no field.
    [[nodiscard]] Value get(std::string_view name) const;
    /// Returns whether there is such a field and the value fits it. Flags and numbers convert into one another, and a
    /// list of reals into a vector of its length.
    bool set(std::string_view name, const Value& value);

private:
    std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace zelvo
