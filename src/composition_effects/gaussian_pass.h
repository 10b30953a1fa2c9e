#pragma once

#include <array>

#include "core/base_size.h"
#include "core/scene/renderer.h"

namespace zelvo {

/// What lies beyond the picture's edge: nothing, its edge pixels, black or its mirror image.
inline constexpr std::array<std::string_view, 4> borderTypes{"Normal", "Replicate", "Black", "Reflect"};

/// The number of a border type; 0 for a name that is none.
int getBorderType(std::string_view borderType);

/// Which values of a material describe its blur. Sigma and the tap spacing are in texture coordinates.
struct GaussianAxis {
    glm::ivec2 direction;
    std::string_view sigma;
    std::string_view step;
    std::string_view source = "u_inputTexture";
    /// Whether to blur the luma and its square instead of the colour.
    bool lumaMoments = false;
    /// Sigma spans from this many cells to twice as many. A blur that is never seen itself can do with 1.
    double cellsPerSigma = 2;
};

/// One axis of a Gaussian blur, at a cost that does not grow with its radius. The source is averaged along the axis
/// into cells that are small against sigma, the cells are blurred, and the material's own shader reads the outcome
/// through lib/blurred_cells.glsl. Averaging, unlike spreading taps out, leaves no ghost images. With sigma 0 the pass
/// copies "u_inputTexture".
class GaussianPassRenderer : public MeshRenderer {
public:
    GaussianPassRenderer(const Shader& finish, GaussianAxis axis);

    void record(CommandBuffer& commands, const Camera& camera) override;
    [[nodiscard]] std::unique_ptr<Component> clone() const override { return nullptr; }

private:
    GaussianAxis axis_;
    TexturePtr cells_ = makeRenderTexture(Size{}, PixelFormat::RgbaReal);
    TexturePtr blurredCells_ = makeRenderTexture(cells_, {}, PixelFormat::RgbaReal);
    PropertyBlockPtr layout_ = makePropertyBlock();
};

}  // namespace zelvo
