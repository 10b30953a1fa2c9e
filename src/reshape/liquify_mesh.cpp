/*
 * Keeps a grid of offsets that brush segments deform, and draws it tile by tile. Segments wait in
 * a queue until advance cuts each into short pushes on the grid, so a state loaded earlier in the
 * frame lies beneath them. Saved states are copies of the optional grid, where an empty one means
 * no deformation.
 */
#include "reshape/liquify_mesh.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "core/host/host_services.h"
#include "core/numbers.h"
#include "reshape/shaders.h"

namespace zelvo {
namespace {

/// Classic strokes come with intensities below 0.1, and should follow the finger most of its way.
constexpr double classicGain = 8;
constexpr double plateauPerHardness = 0.2;
constexpr double maxPlateau = 0.5;
/// In radii: the longest push that cannot fold the picture, with room to spare.
constexpr double maxPush = 0.12;
constexpr int maxPushesPerSegment = 1000;
/// In picture sizes: how far outside a finger may be, and how large a brush.
constexpr double maxReach = 2;

/// As liquify_tile.glsl reads it.
TexturePtr textureOf(const OffsetGrid::Tile& tile) {
    // Multiples of this, up to 1, are exact as half floats.
    constexpr float coarseStep = 1.0F / 1024;
    auto image =
        std::make_shared<AlgorithmImage>(Size{OffsetGrid::tileNodes, OffsetGrid::tileNodes}, PixelFormat::RgbaReal);
    std::uint8_t* out = image->bytes().data();
    for (const glm::vec2 offset : tile) {
        // The cast cuts towards zero, leaving a remainder below one step. An offset of 0.1 becomes
        // 102 steps, 0.099609375, plus about 0.00039, which a half float holds far more finely
        // than the whole.
        const glm::vec2 coarse = glm::vec2(glm::ivec2(offset / coarseStep)) * coarseStep;
        const glm::vec4 texel(coarse, offset - coarse);
        out = static_cast<std::uint8_t*>(std::memcpy(out, &texel, sizeof texel)) + sizeof texel;
    }
    return makeTexture(std::move(image));
}

}  // namespace

LiquifyMesh::LiquifyMesh() {
    material = makeMaterial(shaders::liquifyTile);
}

void LiquifyMesh::addSegment(glm::dvec2 from, glm::dvec2 to) {
    // Without this test, apply would raise a radius of 0 to half a pixel and push anyway.
    if (brush.radius > 0) segments_.push_back({from, to, brush});
}

void LiquifyMesh::saveState(const std::string& stateName) {
    states_.insert_or_assign(stateName, grid_);
}

void LiquifyMesh::loadState(const std::string& stateName) {
    const auto state = states_.find(stateName);
    grid_ = state != states_.end() ? state->second : std::nullopt;
}

void LiquifyMesh::advance(double /*seconds*/) {
    for (const Segment& segment : segments_) apply(segment);
    segments_.clear();
}

void LiquifyMesh::apply(const Segment& segment) {
    const Size picture = host().hostInputSize();
    const auto inPicture = [](glm::dvec2 end) { return glm::clamp(end * 0.5 + 0.5, -maxReach, 1 + maxReach); };
    const glm::dvec2 from = inPicture(segment.from);
    const glm::dvec2 way = inPicture(segment.to) - from;
    const Brush& used = segment.brush;
    // A classic intensity of 0.085 becomes 0.68 of the finger's way. A negative one pushes against
    // it.
    const double follow = std::clamp(used.intensity * (used.classic ? classicGain : 1), -1.0, 1.0);
    if (follow == 0 || way == glm::dvec2(0)) return;

    // Divided by each side separately: the brush is round in pixels, but usually an ellipse in
    // picture fractions.
    const glm::dvec2 radius = std::clamp(used.radius, 0.5, maxReach * picture.longSide()) / glm::dvec2(picture.vec());
    const auto plateau = static_cast<float>(std::clamp(used.hardness * plateauPerHardness, 0.0, maxPlateau));
    // Adding one after rounding down keeps every push below the limit: a way of one radius gives 8
    // + 1 pushes of 0.111 radii. The cap bounds the work, at the price of longer pushes beyond 120
    // radii.
    const int pushes = std::min(floorToInt(glm::length(way / radius) / maxPush), maxPushesPerSegment - 1) + 1;
    const glm::dvec2 step = way / double(pushes);
    if (!grid_) grid_.emplace(picture);
    for (int i = 1; i <= pushes; ++i) grid_->push(from + step * double(i), radius, step * follow, plateau);
}

void LiquifyMesh::record(CommandBuffer& commands, const Camera& /*camera*/) {
    drawn_.resize(grid_ ? grid_->tiles().size() : 0);
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        const OffsetGrid::TilePtr& tile = grid_->tiles()[i];
        // Textures are rebuilt only when the pointer differs, so a changed tile must come as a new
        // object to be seen.
        if (drawn_[i].tile != tile)
            drawn_[i] = {tile, tile ? makePropertyBlock({{"offsets", textureOf(*tile)}}) : nullptr};
        if (!tile) continue;

        const glm::ivec2 counts = grid_->tileCounts();
        const glm::vec2 size = 1.0F / glm::vec2(counts);
        // Tiles run row by row: with 4 by 2 tiles, number 5 is in column 1 of row 1, and its
        // centre is (0.375, 0.75).
        const glm::vec2 centre = (glm::vec2(int(i) % counts.x, int(i) / counts.x) + 0.5F) * size;
        const glm::mat4 place = glm::scale(glm::translate(glm::mat4(1), {pictureToDevice(centre), 0}), {size, 1});
        commands.drawMesh(quad_, place, material, 0, 0, drawn_[i].block);
    }
}

void LiquifyMesh::describe(ValueMap& state) const {
    state.setAll(*material);
    state.setAll({
        {"@radius", brush.radius},
        {"@intensity", brush.intensity},
        {"@hardness", brush.hardness},
        {"@type", brush.type},
        {"@mode", brush.classic ? 1 : 0},
        {"@states", static_cast<int>(states_.size())},
    });
}

}  // namespace zelvo
