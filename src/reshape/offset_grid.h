#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/geometry.h"

namespace zelvo {

/// For each node of a grid over the picture, how far from it its content comes from, in picture space. Copies share
/// the tiles that they have not changed, so a copy is cheap and a push costs only by its area.
class OffsetGrid {
public:
    static constexpr int tileCells = 32;
    /// A tile repeats the first nodes of its neighbours, so that it can be drawn alone.
    static constexpr int tileNodes = tileCells + 1;
    using Tile = std::array<glm::vec2, std::size_t(tileNodes) * tileNodes>;
    using TilePtr = std::shared_ptr<const Tile>;

    /// Undeformed, with cells that are about square on a picture of that size.
    explicit OffsetGrid(Size picture);

    /// Drags what lies around `centre` by `shift`, in full within `plateau` of the radius. All in picture space. The
    /// picture does not fold as long as the shift is a small part of the radius, and its edges stay on its edges.
    void push(glm::vec2 centre, glm::vec2 radius, glm::vec2 shift, float plateau);

    [[nodiscard]] glm::ivec2 tileCounts() const { return tileCounts_; }
    /// Row by row; null where nothing has moved.
    [[nodiscard]] const std::vector<TilePtr>& tiles() const { return tiles_; }

private:
    [[nodiscard]] glm::vec2 offsetAt(glm::vec2 point) const;
    /// The same at a node, exactly.
    [[nodiscard]] glm::vec2 nodeAt(glm::ivec2 node) const;
    void store(glm::ivec2 first, glm::ivec2 last, const std::vector<glm::vec2>& offsets);

    glm::ivec2 tileCounts_;
    glm::ivec2 cells_;
    std::vector<TilePtr> tiles_;
};

}  // namespace zelvo
