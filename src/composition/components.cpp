/*
 * Converts between a Value and up to four doubles with a count, and prints a number for the log.
 */
#include "composition/components.h"

#include <sstream>

#include "core/numbers.h"

namespace zelvo {

Components Components::of(const Value& value) {
    if (const auto* vector = value.as<glm::vec2>()) return {{*vector, 0, 0}, 2};
    if (const auto* vector = value.as<glm::vec3>()) return {{*vector, 0}, 3};
    if (const auto* vector = value.as<glm::vec4>()) return {*vector, 4};
    if (const auto* reals = value.as<std::vector<float>>()) {
        // The count keeps the full length while the copy stops at four: six reals give a count of
        // 6, for which value() returns nothing.
        Components list{.count = static_cast<int>(reals->size())};
        std::copy_n(reals->begin(), list.kept(), &list.at.x);
        return list;
    }
    if (const auto number = value.number()) return {{*number, 0, 0, 0}, 1};
    return {};
}

Value Components::value() const {
    const glm::vec4 vector{toFiniteFloat(at.x), toFiniteFloat(at.y), toFiniteFloat(at.z), toFiniteFloat(at.w)};
    switch (count) {
        // A single number stays a double, whereas vectors narrow to finite floats.
        case 1: return at.x;
        case 2: return glm::vec2(vector);
        case 3: return glm::vec3(vector);
        case 4: return vector;
        default: return {};
    }
}

std::string textOf(double number) {
    std::ostringstream text;
    // Fourteen digits hide rounding noise: 0.1 + 0.2 is shown as 0.3.
    text.precision(14);
    text << number;
    return text.str();
}

}  // namespace zelvo
