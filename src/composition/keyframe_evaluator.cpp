/*
 * Turns keyframe segments into attribute values for a given moment. The constructor walks the
 * segments once, to find the range they cover and to tabulate the arc lengths of spatial paths.
 * GetVal picks the segment that holds the time, evaluate eases the fraction of it that has passed,
 * and alongPath uses the table to turn the eased share into a point. The tables are found by the
 * address of their segment, so the keyframes must not be moved or changed while the evaluator
 * lives.
 */
#include "composition/keyframe_evaluator.h"

namespace zelvo {
namespace {

// Each halving cuts the interval in two, so ten leave it 1/1024 wide, with its middle at most
// 1/2048 from the answer.
constexpr int easeHalvings = 10;
/// Added to lengths, so that a path that stays in one place divides by something.
constexpr double lengthGuard = 1e-6;

template <class Point>
Point cubicBezier(Point start, Point out, Point in, Point end, double t) {
    const double s = 1 - t;
    return s * s * s * start + 3 * s * s * t * out + 3 * s * t * t * in + t * t * t * end;
}

glm::dvec4 pathPoint(const KeyframeSegment& segment, double t) {
    return cubicBezier(segment.startValue.at, segment.outPoint.at, segment.inPoint.at, segment.endValue.at, t);
}

/// The height, at a fraction of the time, of the ease curve that ends at (1, endHeight).
double eased(glm::dvec4 ease, double endHeight, double fraction) {
    // The curve gives time and height by a parameter, so the parameter that matches the time is
    // searched for first. This relies on the time rising steadily along the curve.
    double low = 0;
    double high = 1;
    for (int i = 0; i < easeHalvings; ++i) {
        const double middle = (low + high) / 2;
        (cubicBezier(0.0, ease[0], ease[2], 1.0, middle) > fraction ? high : low) = middle;
    }
    return cubicBezier(0.0, ease[1], ease[3], endHeight, (low + high) / 2);
}

}  // namespace

AETools::AETools(const Keyframes& keyframes, Form form) : attrs(keyframes), form_(form) {
    for (const auto& [key, segments] : attrs) {
        for (const KeyframeSegment& segment : segments) {
            // The range begins inverted, from 100000 to 0, so that segments can set both ends:
            // spans 0 to 2 and 1 to 5 give 0 to 5.
            range_ = {std::min(range_.start, segment.span.start), std::max(range_.end, segment.span.end)};
            if (segment.spatial()) lenInfo_.emplace(&segment, measure(segment));
        }
    }
}

AETools::ArcLengths AETools::measure(const KeyframeSegment& segment) const {
    // The fourth component never counts towards a length, and in the older form neither does the
    // third.
    const glm::dvec4 measured{1, 1, form_ == Form::Older ? 0 : 1, 0};
    ArcLengths lengths{};
    glm::dvec4 previous = segment.startValue.at;
    for (std::size_t i = 1; i <= pathSteps; ++i) {
        const glm::dvec4 point = pathPoint(segment, static_cast<double>(i) / pathSteps);
        lengths[i] = lengths[i - 1] + glm::length((point - previous) * measured);
        previous = point;
    }
    const double whole = lengths.back() + lengthGuard;
    for (double& length : lengths) length /= whole;
    return lengths;
}

std::optional<Components> AETools::GetVal(std::string_view key, double time) const {
    const auto entry = attrs.find(key);
    if (entry == attrs.end() || entry->second.empty()) return std::nullopt;
    // On a range from 2 to 6, a progress of 0.5 becomes the time 4.
    if (form_ == Form::Older) time = range_.start + time * range_.length();

    const std::vector<KeyframeSegment>& segments = entry->second;
    for (const KeyframeSegment& segment : segments) {
        if (segment.span.holds(time)) return evaluate(segment, time);
    }
    if (time < segments.front().span.start) return segments.front().startValue;
    if (time >= segments.back().span.end) return segments.back().endValue;
    return std::nullopt;
}

Components AETools::evaluate(const KeyframeSegment& segment, double time) const {
    const Components& from = segment.startValue;
    const Components& to = segment.endValue;
    // A held segment returns before its eases are read, so it may have none. Any other needs at
    // least one.
    if (segment.interpolation == KeyframeSegment::Hold) return from;

    // Between two equal numbers there is nothing to take a fraction of, so the curve's height is added instead.
    const bool offset = from.count == 1 && from.at.x == to.at.x && segment.interpolation == KeyframeSegment::Bezier;
    const double fraction = (time - segment.span.start) / segment.span.length();
    const auto ease = [&](std::size_t axis) { return eased(segment.eases[axis], offset ? 0 : 1, fraction); };
    // With both values at 5, a curve height of 2 gives 7, and the height of 0 at the end brings it
    // back to 5.
    const auto mixed = [&](glm::dvec4 shares) { return offset ? from.at + shares : glm::mix(from.at, to.at, shares); };

    if (segment.eases.size() == 3) return {mixed({ease(0), ease(1), ease(2), 0}), 3};
    if (segment.spatial()) return alongPath(segment, ease(0));
    return {mixed(glm::dvec4(ease(0))), from.count};
}

Components AETools::alongPath(const KeyframeSegment& segment, double share) const {
    // An ease may overshoot, but the point stops at the ends of the path.
    double t = std::clamp(share, 0.0, 1.0);
    if (t > 0 && t < 1) {
        const ArcLengths& lengths = lenInfo_.at(&segment);
        // The search starts at the second entry, so there is one before the result, and falls back
        // to the last entry when no earlier one reaches the share.
        const auto* after = std::lower_bound(lengths.data() + 1, &lengths.back(), share);
        const auto* before = after - 1;
        const double within = (share - *before) / (*after - *before + lengthGuard);
        // On a path of no length that quotient is huge, and the curve far beyond its end loses all precision.
        t = std::min((static_cast<double>(before - lengths.data()) + within) / pathSteps, 1.0);
    }
    const bool flat = segment.valueType == KeyframeSegment::TwoD_SPATIAL && form_ == Form::Current;
    return {pathPoint(segment, t), flat ? 2 : 3};
}

}  // namespace zelvo
