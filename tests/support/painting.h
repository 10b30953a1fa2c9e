#pragma once

#include "support/rig.h"

namespace zelvo::test {

inline Rig& touch(Rig& rig, events::TouchCode code, glm::vec2 position) {
    rig.player.send(events::Touch{code, {position.x, position.y}});
    return rig;
}

/// A whole stroke through the points, with `frames` frames after each but the last.
inline Rig& paint(Rig& rig, const std::vector<glm::vec2>& points, int frames = 1) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        touch(rig, i == 0 ? events::TouchCode::Begin : events::TouchCode::Move, points[i]);
        if (i + 1 < points.size()) rig.frames(frames);
    }
    return touch(rig, events::TouchCode::End, points.back());
}

/// The pixels that lie further than `radius` from a line between two pixel positions.
inline Area awayFrom(glm::vec2 from, glm::vec2 to, float radius) {
    return [=](int x, int y) {
        const glm::vec2 offset = glm::vec2(x, y) + 0.5F - from;
        const float share = glm::dot(offset, to - from) / std::max(glm::dot(to - from, to - from), 1e-6F);
        return glm::length(offset - std::clamp(share, 0.0F, 1.0F) * (to - from)) > radius;
    };
}

/// Undoes every edit and redoes it again. The pictures are those before the first edit and after each.
inline void expectExactHistory(Rig& rig, const std::string& prefix, const std::vector<Picture>& pictures) {
    for (std::size_t i = pictures.size() - 1; i-- > 0;) {
        EXPECT_TRUE(matches(rig.set(prefix + "brush_undo", 1).picture(), pictures[i], 0)) << "undone to " << i;
    }
    EXPECT_TRUE(matches(rig.set(prefix + "brush_undo", 1).picture(), pictures.front(), 0)) << "nothing to undo";
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_TRUE(matches(rig.set(prefix + "brush_redo", 1).picture(), pictures[i], 0)) << "redone to " << i;
    }
}

}  // namespace zelvo::test
