#pragma once

#include <optional>

#include "core/event.h"

namespace zelvo {

/// A ManipulateEvent or a TouchEvent, as the pens read both.
struct PenTouch {
    enum class Phase { Begin, Move, End, Cancel, Other };

    Phase phase;
    /// In picture space.
    glm::dvec2 position;

    [[nodiscard]] bool ends() const { return phase == Phase::End || phase == Phase::Cancel; }
    [[nodiscard]] glm::dvec2 device() const { return {2 * position.x - 1, 1 - 2 * position.y}; }
};

/// Nothing for an event of another kind.
std::optional<PenTouch> readTouch(const Event& event);

/// A stroke, still without its end, over a grid of five by five that spans the picture.
std::vector<PenTouch> touchesAllOver();

}  // namespace zelvo
