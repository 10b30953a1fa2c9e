#pragma once

#include "core/package.h"
#include "makeup/looks.h"

namespace zelvo::makeup {

/// A weighted sum of up to three landmarks, which a script sends to its layer as two uniforms. The layers themselves
/// are placed by the face's outlines, which also follow its tilt and size.
struct Anchor {
    struct Term {
        std::size_t landmark = 0;
        glm::dvec2 weight{0};
    };

    std::string xUniform;
    std::string yUniform;
    std::array<Term, 3> terms;
    /// Whether the per-face component sums the distances from the picture's bottom instead.
    bool fromBottom = false;

    template <class PointAt>
    [[nodiscard]] glm::dvec2 sumOf(PointAt pointAt) const {
        glm::dvec2 sum(0);
        for (const Term& term : terms) sum += term.weight * glm::dvec2(pointAt(term.landmark));
        return sum;
    }
};

/// A slider with the one layer that it drives.
struct LayerControl {
    Control control;
    Look look;
    std::vector<Anchor> anchors;

    /// Takes 0 to the look's neutral and 1 to 1.
    [[nodiscard]] double intensityOf(double value) const { return value * (1 - look.neutral) + look.neutral; }
};

/// Those that come in both generations.
namespace saturations {

LayerControl blusher();
LayerControl eyePart();
LayerControl lips();

}  // namespace saturations
}  // namespace zelvo::makeup
