#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace zelvo {

/// A quadratic Bezier arc that can be walked by its length. A straight one has no finite length here.
class Bezier {
public:
    Bezier(glm::dvec2 p0, glm::dvec2 p1, glm::dvec2 p2) : p0_(p0), p1_(p1), p2_(p2) {
        const glm::dvec2 a = p0 - 2.0 * p1 + p2;
        const glm::dvec2 b = 2.0 * (p1 - p0);
        A = 4 * glm::dot(a, a);
        B = 4 * glm::dot(a, b);
        C = glm::dot(b, b);
    }

    /// The speed.
    [[nodiscard]] double s(double t) const { return std::sqrt((A * t + B) * t + C); }

    /// The length from 0 to t.
    [[nodiscard]] double L(double t) const {
        const double rootA = std::sqrt(A);
        const double logarithm = std::log((B + 2 * rootA * s(0)) / (B + 2 * A * t + 2 * rootA * s(t)));
        return (2 * rootA * (2 * A * t * s(t) + B * (s(t) - s(0))) + (B * B - 4 * A * C) * logarithm) / (8 * A * rootA);
    }

    /// Where the length is `length`, by Newton's method from `t`.
    [[nodiscard]] double InvertL(double t, double length) const {
        for (int round = 0; round < 20; ++round) {
            const double step = (L(t) - length) / s(t);
            t -= step;
            if (std::abs(step) < 0.001) break;
        }
        return t;
    }

    [[nodiscard]] glm::dvec2 point(double t) const { return glm::mix(p0_, p1_, t) + tangent(t) * t; }
    [[nodiscard]] glm::dvec2 tangent(double t) const { return glm::mix(p1_ - p0_, p2_ - p1_, t); }

private:
    glm::dvec2 p0_, p1_, p2_;
    /// The speed is the root of A t^2 + B t + C.
    double A, B, C;
};

}  // namespace zelvo
