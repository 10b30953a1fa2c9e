#pragma once

#include <algorithm>
#include <optional>

#include "core/scene/component.h"
#include "core/scene/material.h"

namespace zelvo {

/// The values of the brush material's "brushMode".
namespace brush_mode {
inline constexpr int paint = 0;
inline constexpr int erase = 1;
/// Erases completely, whatever the hardness.
inline constexpr int reset = 2;
}  // namespace brush_mode

/// The brush that the strokes of a canvas are drawn with.
class BrushSettings final : public Component {
public:
    static constexpr std::size_t coveragePass = 0;
    static constexpr std::size_t composePass = 1;

    explicit BrushSettings(MaterialPtr brushMaterial) : material(std::move(brushMaterial)) {}

    MaterialPtr material;
    /// The canvas pixels in one unit of the stroke size.
    double baseResolution = 1;
    /// The brush's diameter.
    double strokeSize = 40;
    /// The top of the size's range, for an app to show; it limits nothing.
    std::optional<double> maxStrokeSize;

    [[nodiscard]] double diameter() const { return baseResolution * strokeSize; }

    /// Sets the size, and raises the maximum if that is below it.
    void fitStrokeSize(double size) {
        strokeSize = size;
        maxStrokeSize = std::max(maxStrokeSize.value_or(size), size);
    }

    void describe(ValueMap& state) const override {
        for (const auto& [property, value] : *material) state.set("@" + property, value);
        state.set("@size", strokeSize);
        if (maxStrokeSize) state.set("@maxSize", *maxStrokeSize);
    }
};

}  // namespace zelvo
