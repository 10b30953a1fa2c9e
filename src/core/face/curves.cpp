/*
 * Provides smooth curves through a few points. alongSpline runs through points by time, while Arch
 * stores its points in a chord's coordinates and gives a height for each x. Both interpolate with
 * hermite, which takes slopes per whole segment.
 */
#include "core/face/curves.h"

#include <algorithm>

namespace zelvo {
namespace {

// Keeps toLocal from dividing by zero when the ends of the chord coincide.
constexpr float minSquaredLength = 1e-8F;
/// In chord lengths. No real feature comes near either; they keep nonsense finite.
constexpr float minKnotGap = 0.02F;
constexpr float maxKnotDistance = 4;

template <class T>
T hermite(T from, T fromSlope, T to, T toSlope, float t) {
    // At t = 0 and t = 1 the last term vanishes, which leaves exactly the two ends.
    const T rise = to - from;
    return from + t * rise + t * (1 - t) * ((1 - t) * (fromSlope - rise) - t * (toSlope - rise));
}

}  // namespace

// Catmull and Rom, "A Class of Local Interpolating Splines", 1974.
glm::vec2 alongSpline(std::span<const glm::vec2> points, float share) {
    const std::size_t last = points.size() - 1;
    const auto tangent = [&](std::size_t i) {
        const std::size_t before = i > 0 ? i - 1 : 0;
        const std::size_t after = std::min(i + 1, last);
        // Half the distance between the neighbours inside the curve, and the plain difference to
        // the only neighbour at an end.
        return (points[after] - points[before]) / float(after - before);
    };
    const float place = std::clamp(share, 0.0F, 1.0F) * float(last);
    // The limit keeps i + 1 valid at the end. With five points a share of 1 gives place 4, so i is
    // 3 and t is 1.
    const std::size_t i = std::min(std::size_t(place), last - 1);
    return hermite(points[i], tangent(i), points[i + 1], tangent(i + 1), place - float(i));
}

glm::vec2 Chord::toLocal(glm::vec2 point) const {
    const glm::vec2 offset = point - from_;
    return glm::vec2(glm::dot(offset, along_), glm::dot(offset, across())) /
           std::max(glm::dot(along_, along_), minSquaredLength);
}

Arch::Arch(const Chord& chord, std::initializer_list<glm::vec2> points) {
    for (const glm::vec2 point : points) {
        glm::vec2 knot = glm::clamp(chord.toLocal(point), -maxKnotDistance, maxKnotDistance);
        // Strictly growing x keeps the divisors below above 0. It comes after the clamp, which
        // could make two knots equal.
        if (count_ > 0) knot.x = std::max(knot.x, knots_[count_ - 1].x + minKnotGap);
        knots_.at(count_++) = knot;
    }
    // Each slope is that of the parabola through the knot and its neighbours.
    for (std::size_t i = 0; i < count_; ++i) {
        // An end knot has one neighbour, so it borrows the parabola of the nearest three; this
        // needs at least three knots.
        const std::size_t middle = std::clamp<std::size_t>(i, 1, count_ - 2);
        const glm::vec2 a = knots_[middle - 1], b = knots_[middle], c = knots_[middle + 1];
        const float first = (b.y - a.y) / (b.x - a.x);
        const float bend = ((c.y - b.y) / (c.x - b.x) - first) / (c.x - a.x);
        // The parabola's derivative at the knot. Knots (0, 0), (0.5, 0.25) and (1, 0) give first
        // 0.5 and bend -1, hence slopes 1, 0 and -1.
        slopes_[i] = first + bend * (2 * knots_[i].x - a.x - b.x);
    }
}

float Arch::heightAt(float x) const {
    x = std::clamp(x, left(), right());
    std::size_t i = 0;
    while (i + 2 < count_ && x > knots_[i + 1].x) ++i;
    const float width = knots_[i + 1].x - knots_[i].x;
    // The slopes are per unit of x, so the width turns them into slopes per segment.
    return hermite(knots_[i].y, slopes_[i] * width, knots_[i + 1].y, slopes_[i + 1] * width, (x - knots_[i].x) / width);
}

}  // namespace zelvo
