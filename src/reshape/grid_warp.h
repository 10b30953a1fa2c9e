#pragma once

#include <array>

#include "reshape/warp_field.h"

namespace zelvo {

enum class ReshapeType { None = -1, Stretch = 0, Quad = 1, Ellipse = 2 };

/// Deforms a region of the image, which lies in the middle of the canvas that the camera draws. Positions are fractions
/// of the image, y down.
class GridWarpRenderer final : public Renderer {
public:
    /// The grid that the app asks for. The warp is smooth within cells too, so nothing here depends on it.
    glm::ivec2 cells{0};
    glm::vec2 inputSize{0};
    /// In image sizes.
    glm::vec2 canvasSize{1};

    ReshapeType reshapeType = ReshapeType::None;
    /// From -0.5 to 0.5: above 0 it stretches, slims or expands.
    double intensity = 0;

    /// A, B, C and D of the quad and the ellipse: left bottom, left up, right bottom, right up.
    std::array<glm::vec2, 4> quad{};
    double maxSlimOffset = 0.6;
    double expandHardnessPositive = 1.8;
    double expandHardnessNegative = 3.0;

    double upY = 0;
    double bottomY = 0;
    /// At the slider's ends: by what share the image's width and the band's height change. Without a height
    /// difference the band changes by a usual amount.
    glm::vec2 stretchDiff{0};
    glm::vec2 shrinkDiff{0};

    void record(CommandBuffer& commands, const Camera& camera) override;
    void describe(ValueMap& state) const override;

private:
    [[nodiscard]] glm::vec2 toCanvas(glm::vec2 inImage) const;
    [[nodiscard]] Pull regionPull(glm::vec2 canvasPixels, float amount) const;
    void recordStretch(CommandBuffer& commands, float amount);

    WarpField field_;
    MeshPtr band_ = std::make_shared<Mesh>();
};

}  // namespace zelvo
