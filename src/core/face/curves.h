#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include <glm/glm.hpp>

namespace zelvo {

/// The place `share` (0 to 1) of the way along a smooth curve through two or more evenly timed points.
glm::vec2 alongSpline(std::span<const glm::vec2> points, float share);

/// Coordinates in which `from` is (0, 0) and `to` is (1, 0). It keeps angles, so give it pixels and not fractions of a
/// picture. Two points that coincide put everything at that point.
class Chord {
public:
    Chord(glm::vec2 from, glm::vec2 to) : from_(from), along_(to - from) {}

    [[nodiscard]] glm::vec2 toPicture(glm::vec2 local) const { return from_ + local.x * along_ + local.y * across(); }
    [[nodiscard]] glm::vec2 toLocal(glm::vec2 point) const;
    [[nodiscard]] float length() const { return glm::length(along_); }

private:
    [[nodiscard]] glm::vec2 across() const { return {-along_.y, along_.x}; }

    glm::vec2 from_;
    glm::vec2 along_;
};

/// A lid or the edge of a lip as a height over a chord: smooth, and exact for points on a parabola.
class Arch {
public:
    /// Three to seven points from left to right, in the picture. Points that are out of order are pushed apart.
    Arch(const Chord& chord, std::initializer_list<glm::vec2> points);

    /// In the chord's coordinates. Beyond its ends the arch stays level.
    [[nodiscard]] float heightAt(float x) const;
    [[nodiscard]] float left() const { return knots_[0].x; }
    [[nodiscard]] float right() const { return knots_[count_ - 1].x; }

private:
    static constexpr std::size_t maxKnots = 7;

    std::array<glm::vec2, maxKnots> knots_{};
    std::array<float, maxKnots> slopes_{};
    std::size_t count_ = 0;
};

}  // namespace zelvo
