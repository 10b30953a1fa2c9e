/*
 * Builds the layers that the skin packages share, as chains of passes in which each one draws into
 * a render texture that the next one samples. The functions return these textures at build time,
 * before anything is drawn, so callers can wire them into further materials. The skin mask is the
 * exception: a component uploads it from the analysis in each frame that has a result.
 */
#include "skin/skin_passes.h"

#include "core/face/face_mask_mesh.h"
#include "skin/shaders.h"

namespace zelvo {
namespace {

constexpr SizeRule toneSize{.maxShortSide = 360};

/// Keeps the last mask through frames without analysis.
class SkinMaskFeed final : public Component {
public:
    // The texture object stays the same for good and only its image changes, so materials that
    // received it at build time see each new mask.
    const TexturePtr texture = makeTexture();

    void advance(double /*seconds*/) override {
        if (const auto result = host().currentAlgorithmResult()) texture->uploadImage(result->skinMask());
    }
};

TexturePtr addLayer(SceneBuilder& scene, std::string name, const Shader& shader, ValueMap values,
                    const TexturePtr& source, SizeRule size) {
    TexturePtr layer = scene.renderTexture(size, PixelFormat::RgbaReal);
    scene.pass(std::move(name), shader, std::move(values), {.source = source, .target = layer, .clear = true});
    return layer;
}

}  // namespace

// Each call attaches a further feed with its own texture, so a scene that needs the mask in
// several places should share one result.
TexturePtr addSkinMask(SceneBuilder& scene) {
    return scene.scene().root().attachComponent<SkinMaskFeed>().texture;
}

FaceMaskPass addFaceMaskPass(SceneBuilder& scene, const std::string& name, const Shader& shader, ValueMap values) {
    // The mesh is still empty here. The pass and the caller hold the same object, so whoever fills
    // it later changes what the pass draws.
    FaceMaskPass pass{scene.renderTexture(skinLayerSize), std::make_shared<Mesh>()};
    values.set("inputTextureSize", FaceMaskMesh::initialInputSize.vec());
    scene.pass(name, shader, std::move(values),
               {.target = pass.mask, .clear = true, .blend = Blend::Max, .mesh = pass.mesh});
    return pass;
}

TexturePtr addSmoothedSkin(SceneBuilder& scene, const std::string& name, const TexturePtr& source,
                           const TexturePtr& guide) {
    const auto along = [&](const char* suffix, glm::vec2 axis, const TexturePtr& from) {
        return addLayer(scene, name + suffix, shaders::skinBlur, {{"axis", axis}, {"faceSkinMaskTexture", guide}}, from,
                        skinLayerSize);
    };
    // The inner call is evaluated first, so "_h" is added before "_w" and "_w" blurs the result of
    // "_h". Together the two axes make a blur in both directions.
    const TexturePtr blurred = along("_w", {0, 1}, along("_h", {1, 0}, source));
    // Takes the untouched source as its main input and the blurred layer beside it, so the shader
    // has both to mix.
    return addLayer(scene, name + "_blend", shaders::skinBlend,
                    {{"blurImageTexture", blurred}, {"faceSkinMaskTexture", guide}}, source, skinLayerSize);
}

TexturePtr addSkinTone(SceneBuilder& scene, const std::string& name, const TexturePtr& smoothed,
                       const TexturePtr& guide) {
    const auto along = [&](const char* suffix, glm::vec2 axis, const TexturePtr& from) {
        return addLayer(scene, name + suffix, shaders::skinToneBlur, {{"axis", axis}, {"face_mask", guide}}, from,
                        toneSize);
    };
    // Same two steps as in addSmoothedSkin(), but at toneSize and without a blend, so the second
    // blur is itself the result.
    return along("_w", {0, 1}, along("_h", {1, 0}, smoothed));
}

}  // namespace zelvo
