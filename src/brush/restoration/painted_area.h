#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/geometry.h"

namespace zelvo::restoration {

/// Columns of one row, both ends included.
struct PixelInterval {
    int start;
    int end;
    bool operator==(const PixelInterval&) const = default;
};

/// Sorted, with a gap between any two.
using PixelIntervals = std::vector<PixelInterval>;

PixelIntervals mergePixelInterval(const PixelIntervals& intervals, PixelInterval added);
int getPixelIntervalCount(const PixelIntervals& intervals);

/// The pixels that a stroke has painted, as runs per row, so that a dab costs a merge per row and not a visit per
/// pixel.
class PaintedArea {
public:
    /// Three quarters of the crop: the node needs surroundings to restore from.
    static constexpr int maxPaintedPixels = 49152;

    /// Whether the dabs from one point, which has its own already, to another keep within the limit. If so, and with
    /// `commit`, they are added. Points and radius are in pixels of the grid.
    bool tryAddPaintedArea(std::optional<glm::dvec2> from, glm::dvec2 to, Size grid, double radius, bool commit);

    [[nodiscard]] int paintedPixelCount() const { return paintedPixelCount_; }

private:
    using Rows = std::map<int, PixelIntervals>;

    /// Merges a dab into `changed`, whose rows start as the stored ones.
    void addDab(Rows& changed, glm::dvec2 centre, Size grid, double radius) const;
    [[nodiscard]] PixelIntervals storedRow(int row) const;

    Rows paintedRowIntervals_;
    int paintedPixelCount_ = 0;
};

}  // namespace zelvo::restoration
