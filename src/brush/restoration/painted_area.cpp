/*
 * Counts the distinct pixels under a stroke and refuses dabs that would exceed a limit. A dab is
 * cut into one run of columns per row, and each run is merged into the sorted intervals of its
 * row, so overlapping paint counts once. The work is done on copies of the touched rows, which
 * replace the stored ones only if the total fits and the caller commits.
 */
#include "brush/restoration/painted_area.h"

#include "core/numbers.h"

namespace zelvo::restoration {

PixelIntervals mergePixelInterval(const PixelIntervals& intervals, PixelInterval added) {
    PixelIntervals merged;
    auto next = intervals.begin();
    // The added 1 also joins runs that merely touch, which keeps a gap between any two. Adding 5
    // to 6 to the runs 2 to 4 and 8 to 9 gives 2 to 6 and 8 to 9.
    for (; next != intervals.end() && next->end + 1 < added.start; ++next) merged.push_back(*next);
    for (; next != intervals.end() && next->start <= added.end + 1; ++next) {
        added = {std::min(added.start, next->start), std::max(added.end, next->end)};
    }
    merged.push_back(added);
    merged.insert(merged.end(), next, intervals.end());
    return merged;
}

int getPixelIntervalCount(const PixelIntervals& intervals) {
    int count = 0;
    for (const PixelInterval& interval : intervals) count += interval.end - interval.start + 1;
    return count;
}

bool PaintedArea::tryAddPaintedArea(std::optional<glm::dvec2> from, glm::dvec2 to, Size grid, double radius,
                                    bool commit) {
    const glm::dvec2 start = from.value_or(to);
    // Places dabs at most half a radius apart, but not closer than a pixel requires: 100 pixels at
    // radius 20 take 10 steps. A distance of zero still takes one.
    const int steps = std::max(1, ceilToInt(glm::distance(start, to) / std::max(1.0, radius * 0.5)));
    Rows changed;
    for (int step = 1; step <= steps; ++step) {
        addDab(changed, start + (to - start) * static_cast<double>(step) / static_cast<double>(steps), grid, radius);
    }

    int total = paintedPixelCount_;
    for (const auto& [row, intervals] : changed) {
        // Only the growth counts: a row that goes from 5 painted pixels to 8 adds 3.
        total += getPixelIntervalCount(intervals) - getPixelIntervalCount(storedRow(row));
    }
    if (total > maxPaintedPixels) return false;
    if (commit) {
        // Moves the intervals out, which is why they were counted beforehand.
        for (auto& [row, intervals] : changed) paintedRowIntervals_[row] = std::move(intervals);
        paintedPixelCount_ = total;
    }
    return true;
}

void PaintedArea::addDab(Rows& changed, glm::dvec2 centre, Size grid, double radius) const {
    const int lastRow = std::min(grid.height - 1, ceilToInt(centre.y + radius));
    for (int row = std::max(0, floorToInt(centre.y - radius)); row <= lastRow; ++row) {
        const double halfSquared = radius * radius - (row - centre.y) * (row - centre.y);
        // The rows are rounded outwards, so the first and last may miss the circle, and the root
        // of a negative number would be NaN.
        if (halfSquared < 0) continue;
        // At radius 5, a row 3 away from the centre has a half width of 4, from 25 - 9 = 16.
        const double half = std::sqrt(halfSquared);
        const PixelInterval run{std::max(0, ceilToInt(centre.x - half)),
                                std::min(grid.width - 1, floorToInt(centre.x + half))};
        if (run.start > run.end) continue;
        const auto [entry, fresh] = changed.try_emplace(row);
        // A row touched for the first time in this call starts from its stored runs, later dabs
        // from the changed ones.
        entry->second = mergePixelInterval(fresh ? storedRow(row) : entry->second, run);
    }
}

PixelIntervals PaintedArea::storedRow(int row) const {
    const auto stored = paintedRowIntervals_.find(row);
    return stored != paintedRowIntervals_.end() ? stored->second : PixelIntervals();
}

}  // namespace zelvo::restoration
