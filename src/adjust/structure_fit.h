#pragma once

#include "core/passes.h"

namespace zelvo {

/// The base against which the structure controls measure local contrast, so that they all look alike.
inline TexturePtr addStructureFit(SceneBuilder& scene) {
    constexpr double sigma = 0.016;
    constexpr double edgeContrast = 0.09;
    return addEdgeAwareFit(scene, "structure", scene.input(), sigma, edgeContrast);
}

}  // namespace zelvo
