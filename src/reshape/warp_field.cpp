/*
 * Gathers the pulls of one frame and draws them as a single warp. A frame runs reset, then add for
 * each pull, then record. While adding, the field keeps each pull's clipped bounds and the
 * narrowest width seen, and record derives the size of velocity_ from these. Three passes follow:
 * the moves are summed into velocity_, field_ is made from that, and the source is resampled onto
 * the target through the tiles that the bounds touch. The vectors vertices_ and indices_ are
 * scratch space that addPatch and coverWithTiles share.
 */
#include "reshape/warp_field.h"

#include <bitset>

#include <glm/gtc/matrix_transform.hpp>

#include "core/numbers.h"
#include "reshape/shaders.h"

namespace zelvo {
namespace {

// These values index the pass list in makeResources, so both orders have to change together.
enum Pass : std::size_t { sumPulls, trace, resample };

/// The field has this many cells across its narrowest pull, within the limits below.
constexpr float cellsAcrossFinestPull = 24;
constexpr float minCellsOnLongSide = 160;
constexpr float maxCellsOnLongSide = 768;
/// Sizes come in steps, so that a moving face does not need new textures in every frame.
constexpr int cellCountStep = 32;
// The mask in coverWithTiles reaches bit number tilesPerSide, which has to fit an unsigned long,
// and that has only 32 bits on some platforms.
constexpr std::size_t tilesPerSide = 24;
/// As a fraction of the shorter side.
constexpr float edgeMargin = 0.08F;
/// In picture sizes. Nothing real is larger, and within it floats keep their precision.
constexpr float maxExtent = 100;

// Bilinear, with corners ordered top left, top right, bottom left, bottom right: (0, 0) gives the
// first and (1, 1) the last.
glm::vec2 between(const std::array<glm::vec2, 4>& corners, glm::vec2 at) {
    return glm::mix(glm::mix(corners[0], corners[1], at.x), glm::mix(corners[2], corners[3], at.x), at.y);
}

/// Maps a rectangle of pixels onto all of device space.
glm::mat4 rectangleToDevice(glm::vec2 low, glm::vec2 size) {
    // The negative y scale turns y down into y up. With low (0, 0) and size (200, 100) the scale
    // is (0.01, -0.02), so pixel (0, 0) lands on (-1, 1) and (200, 100) on (1, -1).
    const glm::vec2 scale = glm::vec2(2, -2) / size;
    return glm::scale(glm::translate(glm::mat4(1), {glm::vec2(-1, 1) - low * scale, 0}), {scale, 1});
}

}  // namespace

// The amount scales only the moves; the area stays the same size at any strength.
Pull PullShape::placed(glm::vec2 anchor, const WarpFrame& frame, float amount) const {
    Pull pull{.plateau = plateau, .shape = shape};
    for (std::size_t i = 0; i < pull.corners.size(); ++i) {
        const glm::vec2 corner = radius * glm::vec2(i % 2 == 0 ? -1 : 1, i < 2 ? -1 : 1);
        pull.corners[i] = anchor + frame.toPixels(offset + corner);
        // The turn is the linear part of a rotation: a turn of 0.1 moves the corner (1, 0) by (0,
        // 0.1), from across towards down.
        pull.moves[i] = amount * frame.toPixels(shift + growth * corner + turn * glm::vec2(-corner.y, corner.x));
    }
    return pull;
}

void WarpField::reset(Size picture) {
    picture_ = picture;
    pulls_.clear();
    bounds_.clear();
    finestPixels_ = static_cast<float>(picture.longSide());
}

void WarpField::add(const Pull& pull) {
    const float limit = maxExtent * static_cast<float>(picture_.longSide());
    // A NaN fails these comparisons as well, so it never reaches the bounds.
    const auto sane = [limit](glm::vec2 point) { return std::abs(point.x) < limit && std::abs(point.y) < limit; };
    if (!std::ranges::all_of(pull.corners, sane) || !std::ranges::all_of(pull.moves, sane)) return;
    if (std::ranges::count(pull.moves, glm::vec2(0)) == std::ssize(pull.moves)) return;

    const auto& [a, b, c, d] = pull.corners;
    const Bounds bounds{glm::max(glm::min(glm::min(a, b), glm::min(c, d)), 0.0F),
                        glm::min(glm::max(glm::max(a, b), glm::max(c, d)), picture_.vec())};
    // A pull wholly outside ends up with high below low and is dropped here too. The minimum of
    // one pixel also keeps the divisions by the extent in record and coverWithTiles away from
    // zero.
    if (bounds.high.x - bounds.low.x < 1 || bounds.high.y - bounds.low.y < 1) return;
    // Half the distance between these corner sums is the distance between the midpoints of
    // opposite sides. It is taken from the unclipped corners, so a pull cut off by the picture's
    // edge does not count as narrower.
    finestPixels_ = std::min({finestPixels_, glm::distance(a + c, b + d) / 2, glm::distance(a + b, c + d) / 2});
    pulls_.push_back(pull);
    bounds_.push_back(bounds);
}

void WarpField::record(CommandBuffer& commands, const TexturePtr& source, const TexturePtr& target) {
    if (pulls_.empty()) return;
    if (!material_) makeResources();

    Bounds region = bounds_.front();
    for (const Bounds& bounds : bounds_)
        region = {glm::min(region.low, bounds.low), glm::max(region.high, bounds.high)};
    const glm::vec2 extent = region.high - region.low;
    const float longSide = std::max(extent.x, extent.y);
    // With a long side of 600 pixels and a finest pull of 60, this gives 24 * 600 / 60 = 240
    // cells.
    const float longCells = std::clamp(cellsAcrossFinestPull * longSide / std::max(finestPixels_, 1.0F),
                                       minCellsOnLongSide, maxCellsOnLongSide);
    const auto cellsFor = [&](float side) {
        // Goes to the next step above, even from an exact multiple: 240 becomes 256 and 768
        // becomes 800. The result is at least 32, so a very thin region still gets a usable
        // texture.
        return (floorToInt(side / longSide * longCells) / cellCountStep + 1) * cellCountStep;
    };
    velocity_->resize({cellsFor(extent.x), cellsFor(extent.y)});

    vertices_.clear();
    indices_.clear();
    // Needs the size after resizing, because the rounding makes cells per pixel differ between the
    // axes.
    for (const Pull& pull : pulls_) addPatch(pull, velocity_->size().vec() / extent);
    // Has to come before coverWithTiles, which clears and refills the same vectors.
    patches_->assign(vertices_, indices_);
    coverWithTiles(region);

    const glm::vec2 picture = picture_.vec();
    material_->set("region", glm::vec4(region.low / picture, extent / picture));
    // The same number of pixels on both axes, as a share of each: for 1000 by 500 it is 40 pixels,
    // or (0.04, 0.08).
    material_->set("margin", edgeMargin * static_cast<float>(picture_.shortSide()) / picture);
    const glm::mat4 toField = rectangleToDevice(region.low, extent);
    commands.setTarget(velocity_);
    // The pulls are added to what the texture holds, so leftovers of the previous frame would
    // count as pulls.
    commands.clear();
    commands.drawMesh(patches_, toField, material_, 0, sumPulls);
    commands.setTarget(field_);
    commands.clear();
    commands.setGlobalTexture(mainTexture, velocity_);
    commands.drawMesh(tiles_, toField, material_, 0, trace);
    commands.setTarget(target);
    commands.setGlobalTexture(mainTexture, source);
    // The tiles are in picture pixels, so one mesh serves both passes; only the matrix changes,
    // from the region to the whole picture.
    commands.drawMesh(tiles_, rectangleToDevice({0, 0}, picture), material_, 0, resample);
}

void WarpField::addPatch(const Pull& pull, glm::vec2 cellsPerPixel) {
    // Two triangles carry a parallelogram exactly; any other area would show their diagonal.
    const auto& [a, b, c, d] = pull.corners;
    // In a parallelogram the diagonals share their midpoint, so a + d equals b + c, here to within
    // half a pixel.
    const Index cuts = glm::distance(a + d, b + c) < 0.5F ? 1 : 12;
    const float box = pull.shape == Pull::Shape::Box ? 1 : 0;
    for (Index row = 0; row <= cuts; ++row) {
        for (Index column = 0; column <= cuts; ++column) {
            // The cell's indices come before its vertices: the current size is the number that its
            // top left vertex is about to get.
            if (row < cuts && column < cuts) addGridCell(indices_, static_cast<Index>(vertices_.size()), cuts + 1);
            const glm::vec2 at = glm::vec2(column, row) / static_cast<float>(cuts);
            // Nearly every pull is a parallelogram, whose corners are all there is to interpolate.
            const std::size_t corner = row * 2 + column;
            const glm::vec2 point = cuts == 1 ? pull.corners[corner] : between(pull.corners, at);
            const glm::vec2 move = cuts == 1 ? pull.moves[corner] : between(pull.moves, at);
            // Signed distance from the line in units of the feather: 10 pixels inside with a
            // feather of 20 gives 0.5, and the far side is negative. Without a half plane it is 1
            // throughout.
            const float side =
                pull.side ? glm::dot(point - pull.side->point, pull.side->normal) / pull.side->feather : 1;
            vertices_.push_back({{point, side}, {2.0F * at - 1.0F, pull.plateau}, {move * cellsPerPixel, box}});
        }
    }
}

void WarpField::coverWithTiles(const Bounds& region) {
    const glm::vec2 tile = (region.high - region.low) / float(tilesPerSide);
    const auto tileAt = [&](glm::vec2 point) {
        // The region's high edge divides to exactly 24, one past the last tile, hence the clamp to
        // 23.
        return glm::uvec2(glm::clamp((point - region.low) / tile, 0.0F, float(tilesPerSide - 1)));
    };
    std::array<std::bitset<tilesPerSide + 1>, tilesPerSide> rows;
    for (const Bounds& bounds : bounds_) {
        const glm::uvec2 first = tileAt(bounds.low);
        const glm::uvec2 last = tileAt(bounds.high);
        // Sets the bits from first.x to last.x inclusive: for 2 and 4 it is 32 - 4 = 28, which is
        // bits 2, 3 and 4.
        for (std::size_t y = first.y; y <= last.y; ++y) rows[y] |= (2UL << last.x) - (1UL << first.x);
    }

    vertices_.clear();
    indices_.clear();
    for (std::size_t y = 0; y < tilesPerSide; ++y) {
        for (std::size_t x = 0; x < tilesPerSide; ++x) {
            if (!rows[y][x]) continue;
            // Joins neighbouring marked tiles into one rectangle. The extra bit at the end of a
            // row is never set, so it stops the inner loop.
            const std::size_t start = x;
            while (rows[y][x]) ++x;
            addGridCell(indices_, static_cast<Index>(vertices_.size()), 2);
            for (const glm::vec2 corner : {glm::vec2(start, y), {x, y}, {start, y + 1}, {x, y + 1}}) {
                vertices_.push_back({{region.low + corner * tile, 0}});
            }
        }
    }
    tiles_->assign(vertices_, indices_);
}

void WarpField::makeResources() {
    patches_ = std::make_shared<Mesh>();
    tiles_ = std::make_shared<Mesh>();
    // The empty size is provisional, since record resizes this texture before drawing into it.
    velocity_ = makeRenderTexture(Size{}, PixelFormat::RgbaReal);
    field_ = makeRenderTexture(velocity_, {}, PixelFormat::RgbaReal);
    material_ = std::make_shared<Material>(
        std::vector<MaterialPass>{{&shaders::warpPulls, Blend::Add}, {&shaders::warpTrace}, {&shaders::warpResample}},
        ValueMap{{"field", field_}});
}

}  // namespace zelvo
