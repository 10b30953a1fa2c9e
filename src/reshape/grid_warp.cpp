/*
 * Warps one region of a picture by a single signed intensity. Quad and ellipse regions become one
 * Pull in canvas pixels that the WarpField draws, while a stretch draws its own small mesh of
 * moved grid lines. Both ways pass positions through toCanvas first, because regions are given in
 * fractions of the image, which need not be as large as the canvas. At zero intensity, or without
 * a region type, nothing is recorded.
 */
#include "reshape/grid_warp.h"

#include "reshape/shaders.h"

namespace zelvo {
namespace {

/// At the slider's ends.
constexpr float usualBandChange = 0.25F;
constexpr float slimmingPerOffset = 0.45F;
constexpr float expansion = 0.4F;
constexpr float shrinkage = 0.3F;

constexpr float slimPlateau = 0.2F;
constexpr float plateauPerHardness = 0.1F;

/// A line across the canvas, in picture space, and where it moves to.
struct Knot {
    float from;
    float to;
};

/// Lines that lie on the canvas's edges may move outwards only, so that no gap opens there.
template <std::size_t Count>
void keepEdgesCovered(std::array<Knot, Count>& knots) {
    for (Knot& knot : knots) {
        if (knot.from <= 0) knot.to = std::min(knot.to, 0.0F);
        if (knot.from >= 1) knot.to = std::max(knot.to, 1.0F);
    }
}

}  // namespace

void GridWarpRenderer::record(CommandBuffer& commands, const Camera& camera) {
    // Intensities from -0.5 to 0.5 become -1 to 1. The clamp leaves headroom up to 1.5, which an
    // intensity of 0.75 reaches.
    const auto amount = static_cast<float>(std::clamp(2 * intensity, -1.5, 1.5));
    if (amount == 0 || reshapeType == ReshapeType::None || !(canvasSize.x > 0 && canvasSize.y > 0)) return;
    if (reshapeType == ReshapeType::Stretch) return recordStretch(commands, amount);
    field_.reset(camera.target->size());
    field_.add(regionPull(camera.target->size().vec(), amount));
    field_.record(commands, camera.inputTexture, camera.target);
}

glm::vec2 GridWarpRenderer::toCanvas(glm::vec2 inImage) const {
    // The image is centred: on a canvas twice its size, 0 maps to 0.25 and 1 to 0.75.
    return (inImage - 0.5F) / canvasSize + 0.5F;
}

Pull GridWarpRenderer::regionPull(glm::vec2 canvasPixels, float amount) const {
    const auto pixels = [&](std::size_t corner) { return toCanvas(quad[corner]) * canvasPixels; };
    // Reordered to left up, right up, left bottom, right bottom, so that flipping the lowest bit
    // of an index gives the corner across from it.
    Pull pull{.corners = {pixels(1), pixels(3), pixels(0), pixels(2)}};
    const auto& corners = pull.corners;
    if (reshapeType == ReshapeType::Quad) {
        pull.shape = Pull::Shape::Box;
        pull.plateau = slimPlateau;
        // At amount 1 and an offset of 0.6 this is 0.27, so each side moves in by 13.5% of the
        // width. A negative amount moves the sides apart.
        const float slimming = amount * slimmingPerOffset * static_cast<float>(maxSlimOffset);
        for (std::size_t i = 0; i < corners.size(); ++i)
            pull.moves[i] = slimming * (corners[i ^ 1U] - corners[i]) / 2.0F;
    } else {
        const double hardness = amount > 0 ? expandHardnessPositive : expandHardnessNegative;
        pull.plateau = std::clamp(plateauPerHardness * static_cast<float>(hardness), 0.0F, 0.6F);
        const glm::vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0F;
        const float growth = amount * (amount > 0 ? expansion : shrinkage);
        for (std::size_t i = 0; i < corners.size(); ++i) pull.moves[i] = growth * (corners[i] - centre);
    }
    return pull;
}

// What lies above and below the band keeps its shape and makes room.
void GridWarpRenderer::recordStretch(CommandBuffer& commands, float amount) {
    const glm::vec2 low = glm::clamp(toCanvas({0, 0}), 0.0F, 1.0F);
    const glm::vec2 high = 1.0F - low;
    // Held to the image and then to its part on the canvas, which keeps the row lines below in
    // ascending order.
    const auto level = [&](double y) { return std::clamp(toCanvas({0, std::clamp(y, 0.0, 1.0)}).y, low.y, high.y); };
    const float top = level(std::min(upY, bottomY));
    const float bottom = level(std::max(upY, bottomY));
    if (top == bottom) return;

    const glm::vec2 diff = glm::abs(amount > 0 ? stretchDiff : shrinkDiff);
    // Half of the change goes to each edge: a band from 0.3 to 0.7 at amount 1 and the usual 0.25
    // has a room of 0.05 and grows to 0.25 to 0.75. The floor of -0.9 leaves a tenth of the
    // height, so the edges cannot cross.
    const float room = std::clamp(amount * (diff.y > 0 ? diff.y : usualBandChange), -0.9F, 9.0F) * (bottom - top) / 2;
    const float side = std::clamp(amount * diff.x, -0.9F, 0.9F) * (high.x - low.x) / 2;
    std::array<Knot, 4> columns{{{0, side}, {low.x, low.x + side}, {high.x, high.x - side}, {1, 1 - side}}};
    std::array<Knot, 6> rows{{{0, -room},
                              {low.y, low.y - room},
                              {top, top - room},
                              {bottom, bottom + room},
                              {high.y, high.y + room},
                              {1, 1 + room}}};
    keepEdgesCovered(columns);
    keepEdgesCovered(rows);

    std::array<Vertex, columns.size() * rows.size()> vertices;
    std::vector<Index> indices;
    constexpr auto rowLength = static_cast<Index>(columns.size());
    for (Index i = 0; i < vertices.size(); ++i) {
        const Knot& x = columns[i % rowLength];
        const Knot& y = rows[i / rowLength];
        // Only the position moves. The texture coordinate stays at the line's old place, with y
        // flipped, and that difference is the warp.
        vertices[i] = {{pictureToDevice({x.to, y.to}), 0}, {x.from, 1 - y.from, 0}};
        if (i % rowLength + 1 < rowLength && i + rowLength < vertices.size()) addGridCell(indices, i, rowLength);
    }
    band_->assign(vertices, indices);
    if (!material) material = makeMaterial(shaders::warpMesh);
    commands.drawMesh(band_, glm::mat4(1), material);
}

void GridWarpRenderer::describe(ValueMap& state) const {
    state.setAll({
        {"@cells", glm::vec2(cells)},
        {"@inputSize", inputSize},
        {"@canvasSize", canvasSize},
        {"@reshapeType", static_cast<int>(reshapeType)},
        {"@intensity", intensity},
        {"@quad", std::vector(quad.begin(), quad.end())},
        {"@upY", upY},
        {"@bottomY", bottomY},
        {"@stretchDiff", stretchDiff},
        {"@shrinkDiff", shrinkDiff},
    });
}

}  // namespace zelvo
