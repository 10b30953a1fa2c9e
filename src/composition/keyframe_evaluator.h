#pragma once

#include <array>

#include "composition/export_data.h"

namespace zelvo {

/// Evaluates keyframed attributes. It keeps no state between calls.
class AETools {
public:
    /// The older form is asked for a progress from 0 to 1 instead of a time, measures paths in the plane, and gives
    /// three coordinates for every point on a path.
    enum class Form { Current, Older };

    /// The keyframes must outlive the evaluator.
    explicit AETools(const Keyframes& keyframes, Form form = Form::Current);

    const Keyframes& attrs;

    /// The first value holds before the first segment and the last after the last. Nothing in a gap between two.
    [[nodiscard]] std::optional<Components> GetVal(std::string_view key, double time) const;

    // The range is that of all segments until it is set.
    void setAnimFrameRange(double first, double last) { range_ = {first, last}; }
    [[nodiscard]] double CurFrame(double progress) const { return std::floor(progress * AllFrame()) + range_.start; }
    [[nodiscard]] double AllFrame() const { return range_.length(); }

private:
    static constexpr std::size_t pathSteps = 200;
    /// The share of a path's length that lies before each of its equal steps of the curve parameter.
    using ArcLengths = std::array<double, pathSteps + 1>;

    [[nodiscard]] ArcLengths measure(const KeyframeSegment& segment) const;
    [[nodiscard]] Components evaluate(const KeyframeSegment& segment, double time) const;
    [[nodiscard]] Components alongPath(const KeyframeSegment& segment, double share) const;

    Form form_;
    TimeRange range_{100000, 0};
    std::map<const KeyframeSegment*, ArcLengths> lenInfo_;
};

}  // namespace zelvo
