#pragma once

#include "core/passes.h"

namespace zelvo {

/// The base against which the structure controls measure local contrast, so that they all look alike.
inline TexturePtr addStructureFit(SceneBuilder& scene) {
    constexpr double sigma = 0.016;
    constexpr double edgeContrast = 0.09;
    return addEdgeAwareFit(scene, "structure", scene.input(), sigma, edgeContrast);
}

/// The colours around each pixel, over about the reach of that base. Where the two sides of an edge are alike in
/// lightness the base runs across it, and the structure controls tell it by the colour instead.
inline TexturePtr addStructureSurroundings(SceneBuilder& scene, const TexturePtr& source) {
    constexpr int shortSide = 256;
    constexpr double sigma = 0.016;
    return addBlur(scene, "structureColours", addReduction(scene, "structureColoursReduce", source, shortSide), sigma);
}

}  // namespace zelvo
