#pragma once

#include "core/package.h"

namespace zelvo {

// What the retouching packages build their scenes from. A *guide* says where skin is and how large the face there is
// (skin_guide.glsl). From a picture and its guide come two layers, the *smoothed* skin and its broad *tone*, which the
// retouches of retouch.glsl read. A layer costs nothing while no retouch that is on reads it.

/// The size of guides, masks and layers.
inline constexpr SizeRule skinLayerSize{.maxShortSide = 720};

/// The analysis of a package that works on the skin of faces.
inline PackageAnalysis onFaceSkin() {
    return {.needs = {.faces = true, .skinMask = true}, .idleWithoutFace = true};
}

/// A texture that follows the analysis's skin mask. The package has to ask for that mask.
TexturePtr addSkinMask(SceneBuilder& scene);

struct FaceMaskPass {
    TexturePtr mask;
    MeshPtr mesh;
};

/// A pass for FaceMaskMesh to drive. Where faces overlap, the greater value counts.
FaceMaskPass addFaceMaskPass(SceneBuilder& scene, const std::string& name, const Shader& shader, ValueMap values = {});

/// The passes `name` + "_h", "_w" and "_blend".
TexturePtr addSmoothedSkin(SceneBuilder& scene, const std::string& name, const TexturePtr& source,
                           const TexturePtr& guide);

/// The passes `name` + "_h" and "_w". Their "blurStep", while above 0, stands in for the guide's face size.
TexturePtr addSkinTone(SceneBuilder& scene, const std::string& name, const TexturePtr& smoothed,
                       const TexturePtr& guide);

}  // namespace zelvo
