/*
 * Bends a picture by keeping, for the nodes of a grid, an offset to where their content is taken
 * from. A push samples the old grid through offsetAt and nodeAt, gathers the new offsets in a
 * vector and only then hands them to store, so no node reads a value of its own push. The store
 * method puts fresh tiles in place of the touched ones, and grids copied earlier keep the old
 * tiles.
 */
#include "reshape/offset_grid.h"

namespace zelvo {
namespace {

constexpr float tilesOnLongSide = 12;

std::size_t indexOf(glm::ivec2 at, int rowLength) {
    return std::size_t(at.y) * std::size_t(rowLength) + std::size_t(at.x);
}

}  // namespace

// Rounds to whole tiles, at least one each way: 1920 by 1080 gives 12 by 7, since 6.75 rounds up,
// and so 384 by 224 cells.
OffsetGrid::OffsetGrid(Size picture)
    : tileCounts_(glm::max(glm::round(picture.vec() * tilesOnLongSide / float(std::max(picture.longSide(), 1))), 1.0F)),
      cells_(tileCounts_ * tileCells),
      tiles_(indexOf({0, tileCounts_.y}, tileCounts_.x)) {}

glm::vec2 OffsetGrid::offsetAt(glm::vec2 point) const {
    const glm::vec2 inCells = glm::clamp(point, 0.0F, 1.0F) * glm::vec2(cells_);
    // A point at 1 would land one past the last cell, so it is held in that cell with a share of
    // 1.
    const glm::ivec2 cell = glm::min(glm::ivec2(inCells), cells_ - 1);
    const TilePtr& tile = tiles_[indexOf(cell / tileCells, tileCounts_.x)];
    if (!tile) return glm::vec2(0);
    const glm::vec2* upper = &(*tile)[indexOf(cell % tileCells, tileNodes)];
    const glm::vec2* lower = upper + tileNodes;
    const glm::vec2 share = inCells - glm::vec2(cell);
    return glm::mix(glm::mix(upper[0], upper[1], share.x), glm::mix(lower[0], lower[1], share.x), share.y);
}

glm::vec2 OffsetGrid::nodeAt(glm::ivec2 node) const {
    // The last node has no cell of its own: with 384 cells, node 384 is read as node 32 of tile
    // 11.
    const glm::ivec2 cell = glm::min(node, cells_ - 1);
    const TilePtr& tile = tiles_[indexOf(cell / tileCells, tileCounts_.x)];
    return tile ? (*tile)[indexOf(node - cell / tileCells * tileCells, tileNodes)] : glm::vec2(0);
}

void OffsetGrid::push(glm::vec2 centre, glm::vec2 radius, glm::vec2 shift, float plateau) {
    const glm::vec2 cells(cells_);
    const glm::ivec2 first = glm::ceil(glm::clamp(centre - radius, 0.0F, 1.0F) * cells);
    const glm::ivec2 last = glm::floor(glm::clamp(centre + radius, 0.0F, 1.0F) * cells);
    if (first.x > last.x || first.y > last.y) return;

    std::vector<glm::vec2> offsets;
    offsets.reserve(indexOf({0, last.y - first.y + 1}, last.x - first.x + 1));
    // Divisions would take most of the time.
    const glm::vec2 perCell = 1.0F / cells;
    const glm::vec2 perRadius = 1.0F / radius;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::vec2 node = glm::vec2(x, y) * perCell;
            const float away = glm::length((node - centre) * perRadius);
            // A quarter of the box lies outside the circle, where nothing moves.
            if (away >= 1) {
                offsets.push_back(nodeAt({x, y}));
                continue;
            }
            const float reach = 1 - glm::smoothstep(plateau, 1.0F, away);
            // This is 0 on an edge of the picture, so border nodes cannot move across it, and 1
            // from half a radius inwards.
            const glm::vec2 freedom = glm::min(2.0F * glm::min(node, 1.0F - node) * perRadius, 1.0F);
            // Content comes from against the shift, and adding the old offset found there chains
            // this push onto the earlier ones.
            const glm::vec2 back = -reach * freedom * (2.0F - freedom) * shift;
            offsets.push_back(back + offsetAt(node + back));
        }
    }
    store(first, last, offsets);
}

void OffsetGrid::store(glm::ivec2 first, glm::ivec2 last, const std::vector<glm::vec2>& offsets) {
    // A node on a seam is kept in both tiles: when first is 32, tile 0 is written too, at its node
    // 32.
    const glm::ivec2 firstTile = glm::max(first - 1, 0) / tileCells;
    const glm::ivec2 lastTile = glm::min(last / tileCells, tileCounts_ - 1);
    for (glm::ivec2 at = firstTile; at.y <= lastTile.y; ++at.y) {
        for (at.x = firstTile.x; at.x <= lastTile.x; ++at.x) {
            TilePtr& shared = tiles_[indexOf(at, tileCounts_.x)];
            const auto tile = shared ? std::make_shared<Tile>(*shared) : std::make_shared<Tile>(Tile{});
            const glm::ivec2 origin = at * tileCells;
            const glm::ivec2 from = glm::max(first, origin);
            const glm::ivec2 to = glm::min(last, origin + tileCells);
            for (glm::ivec2 row = from; row.y <= to.y; ++row.y) {
                std::copy_n(&offsets[indexOf(row - first, last.x - first.x + 1)], to.x - from.x + 1,
                            &(*tile)[indexOf(row - origin, tileNodes)]);
            }
            shared = tile;
        }
    }
}

}  // namespace zelvo
