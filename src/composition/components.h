#pragma once

#include <string>

#include "core/value.h"

namespace zelvo {

/// The numbers of a real, a vector or a colour, without an allocation.
struct Components {
    static constexpr int capacity = 4;

    glm::dvec4 at{0};
    /// A malformed list may have had more than were kept.
    int count = 0;

    /// None unless the value is a number, a vector or a list of reals.
    static Components of(const Value& value);
    /// A real or a vector by the count; absent for any other count. A colour is a vector of four.
    [[nodiscard]] Value value() const;
    [[nodiscard]] int kept() const { return std::min(count, capacity); }
};

/// A number as a log line shows it.
std::string textOf(double number);

}  // namespace zelvo
