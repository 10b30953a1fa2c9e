/*
 * Picks the scales at which the node and the brush canvas work, from the picture's size and its
 * largest face.
 */
#include "brush/restoration/working_size.h"

#include "core/numbers.h"

namespace zelvo::restoration {

std::optional<WorkingSize> chooseWorkingSize(Size input, std::optional<double> faceArea, DownsampleThresholds limits) {
    if (input.shortSide() < algorithmInputSize) return std::nullopt;
    const double reference = faceArea.value_or(static_cast<double>(input.area()));
    // A face of 4,000,000 pixels against a limit of 1000 squared gives a scale of 0.5.
    const double threshold = faceArea ? limits.face : limits.picture;
    const double limit = threshold * threshold;
    const double wanted = reference > limit ? std::sqrt(limit / reference) : 1;
    const double scale = std::clamp(wanted, static_cast<double>(algorithmInputSize) / input.shortSide(), 1.0);
    // Rounding down could turn the shorter side into 255, so the crop's side is enforced again.
    const auto side = [&](int pixels) { return std::max(algorithmInputSize, floorToInt(pixels * scale)); };
    return WorkingSize{input, {side(input.width), side(input.height)}};
}

double brushCanvasScaleFor(Size input) {
    constexpr double brushViewportScale = 0.25;
    constexpr double brushViewportMinSize = 1000;
    // A shorter side of 2000 gives 0.5.
    return std::clamp(brushViewportMinSize / input.shortSide(), brushViewportScale, 1.0);
}

}  // namespace zelvo::restoration
