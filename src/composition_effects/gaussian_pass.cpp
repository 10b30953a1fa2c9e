/*
 * Chooses a cell size from sigma and the tap spacing, then records three copies: source into
 * cells, cells into blurred cells, and these through the finishing shader into the camera's
 * target. The copies share one material and one property block.
 */
#include "composition_effects/gaussian_pass.h"

#include <bit>

#include "composition_effects/shaders.h"
#include "core/blend_modes.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

// Indices into the pass list that the constructor builds, so both must keep the same order.
enum Pass : std::size_t { finishPass, gatherPass, blurPass };

/// Cells beyond each end of the picture: the widest kernel, and one more to interpolate with.
constexpr int marginCells = 11;

/// An effect that asks for wide taps gets wide cells, up to sigma.
int cellPixelsFor(double sigma, double step, double cellsPerSigma, int length) {
    const int least = length + 2 * marginCells > Picture::maxSide ? 2 : 1;
    // With a sigma of 24, a step of 5 and 2 cells per sigma, the clamp gives 12, which is rounded
    // down to cells of 8. cellsPerSigma must not be below 1, or the clamp's bounds would cross.
    const int widest = std::max(floorToInt(std::clamp(step, sigma / cellsPerSigma, sigma)), least);
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(widest)));
}

/// In cells. Averaging into cells and interpolating between them already do a part of the blurring.
double remainingSigma(double sigma, int cellPixels) {
    const double cellArea = cellPixels * cellPixels;
    // For cells of 8, averaging contributes 63 / 12 = 5.25 and interpolation 64 / 6 = 10.67. A
    // sigma of 24 pixels then leaves about 2.96 cells instead of 3.
    const double varianceDone = cellPixels > 1 ? (cellArea - 1) / 12 + cellArea / 6 : 0;
    return std::sqrt(std::max(sigma * sigma - varianceDone, 0.0) / cellArea);
}

}  // namespace

int getBorderType(std::string_view borderType) {
    return indexOfName(borderTypes, borderType).value_or(0);
}

GaussianPassRenderer::GaussianPassRenderer(const Shader& finish, GaussianAxis axis)
    : MeshRenderer(std::make_shared<Material>(
          std::vector<MaterialPass>{{&finish}, {&shaders::gaussianGather}, {&shaders::gaussianCells}})),
      axis_(axis) {}

void GaussianPassRenderer::record(CommandBuffer& commands, const Camera& camera) {
    const TexturePtr source = material->texture(axis_.source);
    if (!source) return;
    Size size = source->size();
    // A reference into size, so assigning side below changes the cell texture along the blurred
    // axis only.
    int& side = axis_.direction.x != 0 ? size.width : size.height;
    const int length = side;
    const double sigma = std::min(material->real(axis_.sigma), 1.0) * length;
    if (!(sigma > 0)) return commands.copy(material->texture("u_inputTexture"), camera.target);

    const int cellPixels = cellPixelsFor(sigma, material->real(axis_.step) * length, axis_.cellsPerSigma, length);
    // Rounds up to keep a partial last cell: 1921 pixels in cells of 8 take 241, plus 22 for the
    // margins.
    side = (length + cellPixels - 1) / cellPixels + 2 * marginCells;
    cells_->resize(size);

    layout_->set("axis", glm::vec2(axis_.direction));
    layout_->set("lumaMoments", axis_.lumaMoments);
    layout_->set("lengthPixels", length);
    layout_->set("cellPixels", cellPixels);
    layout_->set("marginCells", marginCells);
    layout_->set("sigmaCells", remainingSigma(sigma, cellPixels));
    commands.copy(source, cells_, material, gatherPass, layout_);
    commands.copy(cells_, blurredCells_, material, blurPass, layout_);
    commands.copy(blurredCells_, camera.target, material, finishPass, layout_);
}

}  // namespace zelvo
