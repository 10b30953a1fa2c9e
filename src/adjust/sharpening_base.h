#pragma once

#include <string>

#include "core/passes.h"

namespace zelvo {

/// The sharpening controls take a pixel's detail against the picture blurred by this fraction of its shorter side.
/// Following the size, an export sharpens the same detail as its preview did, each at its own scale.
inline constexpr double sharpeningSigma = 0.0048;

/// At this shorter side that blur is the spread of a pixel's closest neighbours, and no base blurs finer: a finer blur
/// would take next to nothing from the pixel. sharpeningShare in detail.glsl makes up for it on smaller pictures.
inline constexpr int smallestSharpenedSide = 160;

/// Reduced to this shorter side, a picture keeps all that the blur leaves of it, and is enlarged again without showing
/// its pixels.
inline constexpr int sharpeningShortSide = 540;

inline TexturePtr addSharpeningReduction(SceneBuilder& scene, const std::string& name, const TexturePtr& source) {
    return addReduction(scene, name + "Reduce", source, sharpeningShortSide);
}

/// What addSharpeningReduction made, blurred by `spread` times sharpeningSigma. The shaders that read it are told
/// the same spread.
inline TexturePtr addSharpeningBase(SceneBuilder& scene, const std::string& name, const TexturePtr& reduced,
                                    double spread = 1) {
    return addBlur(scene, name, reduced, spread * sharpeningSigma, sharpeningSigma * smallestSharpenedSide);
}

}  // namespace zelvo
