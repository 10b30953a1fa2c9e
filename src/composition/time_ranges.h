#pragma once

#include <vector>

#include "core/value.h"

namespace zelvo {

/// In seconds.
struct TimeRange {
    double start = 0;
    double end = 0;

    [[nodiscard]] double length() const { return end - start; }
    [[nodiscard]] bool holds(double time) const { return start <= time && time < end; }
    [[nodiscard]] bool holdsOrEndsAt(double time) const { return start <= time && time <= end; }
    bool operator==(const TimeRange&) const = default;
};

/// In time order, without overlaps.
using TimeRanges = std::vector<TimeRange>;

/// Ranges that only touch share that instant.
TimeRanges intervalIntersection(const TimeRanges& first, const TimeRanges& second);

// As an attribute, ranges are a flat list of starts and ends.
Value attributeOf(const TimeRanges& ranges);
TimeRanges timeRangesOf(const ValueList& attribute);

}  // namespace zelvo
