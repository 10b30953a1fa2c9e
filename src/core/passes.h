#pragma once

#include <string>

#include "core/scene/scene_builder.h"

namespace zelvo {

// Chains of passes that many packages need. Each adds entities whose names begin with `name`, and returns the texture
// that holds its result. A chain costs nothing while no visible pass reads that texture, or while its source stays the
// same. Lengths are fractions of the picture's shorter side, so that a preview matches the export.

/// The source scaled down until its shorter side is at most `shortSide` pixels.
TexturePtr addReduction(SceneBuilder& scene, const std::string& name, const TexturePtr& source, int shortSide);

/// A Gaussian blur at the source's size and format, of at least `leastSigmaPixels`. Reduce the source first, until
/// sigma is a few pixels.
TexturePtr addBlur(SceneBuilder& scene, const std::string& name, const TexturePtr& source, double sigma,
                   double leastSigmaPixels = 0);

/// What edge_aware_base.glsl reads. Luma differences well above `edgeContrast` count as edges and are kept.
TexturePtr addEdgeAwareFit(SceneBuilder& scene, const std::string& name, const TexturePtr& source, double sigma,
                           double edgeContrast);

/// Along each edge of a colour cube.
inline constexpr int colourCubeLevels = 33;

/// The pass `name`, which bakes a look into a cube as colour_cube.glsl describes.
TexturePtr addColourCube(SceneBuilder& scene, const std::string& name, const Shader& look, ValueMap values);

/// Such a pass and another that puts the picture through its cube. Returns the entity that has the look's values.
SceneEntity& addLook(SceneBuilder& scene, const std::string& name, const Shader& look, ValueMap values,
                     const PassOptions& options = {});

/// A repeating square of grey film grain around 0.5, one speck to a pixel.
TexturePtr addGrainTile(SceneBuilder& scene, const std::string& name, SceneEntity* parent = nullptr);

}  // namespace zelvo
