#pragma once

#include <optional>

#include "core/geometry.h"

namespace zelvo::restoration {

/// The side of the crop that the restoration node works on, in working pixels.
inline constexpr int algorithmInputSize = 256;

/// The size at which the restoration node sees the picture.
struct WorkingSize {
    Size input;
    Size size;

    /// Working pixels per input pixel.
    [[nodiscard]] glm::dvec2 scale() const { return glm::dvec2(size.vec()) / glm::dvec2(input.vec()); }
    [[nodiscard]] double brushScale() const { return std::min(scale().x, scale().y); }
};

/// The sides of the squares whose areas the picture, or its largest face, may have at the working size.
struct DownsampleThresholds {
    double picture = 1700;
    double face = 1000;
};

/// `faceArea` is that of the largest face in input pixels, if there is a face. Nothing for a picture that is smaller
/// than the crop.
std::optional<WorkingSize> chooseWorkingSize(Size input, std::optional<double> faceArea, DownsampleThresholds limits);

/// Canvas pixels per input pixel.
double brushCanvasScaleFor(Size input);

}  // namespace zelvo::restoration
