/*
 * Intersects sorted lists of time ranges and converts them to and from flat attribute lists.
 */
#include "composition/time_ranges.h"

namespace zelvo {

TimeRanges intervalIntersection(const TimeRanges& first, const TimeRanges& second) {
    TimeRanges shared;
    for (auto a = first.begin(), b = second.begin(); a != first.end() && b != second.end();) {
        const TimeRange both{std::max(a->start, b->start), std::min(a->end, b->end)};
        if (both.start <= both.end) shared.push_back(both);
        // The range that ends first can meet nothing further on in the other list, so it is the
        // one to leave. This relies on both lists being sorted.
        ++(a->end < b->end ? a : b);
    }
    return shared;
}

Value attributeOf(const TimeRanges& ranges) {
    ValueList list;
    for (const TimeRange& range : ranges) list.insert(list.end(), {range.start, range.end});
    return list;
}

TimeRanges timeRangesOf(const ValueList& attribute) {
    TimeRanges ranges;
    // An unpaired last entry is dropped, and an entry that is no number counts as 0.
    for (std::size_t i = 0; i + 1 < attribute.size(); i += 2) {
        ranges.push_back({attribute[i].number().value_or(0), attribute[i + 1].number().value_or(0)});
    }
    return ranges;
}

}  // namespace zelvo
