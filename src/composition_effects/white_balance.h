#pragma once

#include <glm/glm.hpp>

namespace zelvo {

/// What linear sRGB is multiplied by for two sliders from -1 to 1. Above 0 they turn white warmer and more magenta.
glm::dmat3 whiteBalanceMatrix(double temperature, double tint);

}  // namespace zelvo
