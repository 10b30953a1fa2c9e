/*
 * Builds the two pipelines that AutoRetouch has to choose from: one retouch pass for both stages,
 * or one for the skin followed by one for the features. RetouchScene first makes the masks, the
 * smoothed picture and the tone, which the retouch passes of a pipeline share. Each retouch draws
 * on the output over the face mesh, and whitening comes last, on top of the result.
 */
#include "core/passes.h"
#include "skin/auto_retouch.h"
#include "skin/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo::packages {
namespace {

/// As auto_retouch.glsl numbers them.
enum class Stage { Both, Skin, Features };

/// The masks and layers that both pipelines have, and the passes that read them.
class RetouchScene {
public:
    // The skin mask is made in the initializer list, as each mask pass in the body reads it.
    explicit RetouchScene(SceneBuilder& scene) : scene_(scene), skinMask_(addSkinMask(scene)) {
        const auto maskOf = [&](const char* name, const Shader& shader) {
            return addFaceMaskPass(scene, name, shader, {{"skinMask", skinMask_}});
        };
        // The guide comes before the rest because smoothing and tone both need its mask. Its mesh
        // is also what the retouch is drawn with.
        const FaceMaskPass guide = maskOf("smooth_mask", shaders::faceGuide);
        // Kept in a variable since it is used twice: as a layer of the retouch and as the picture
        // that the tone is taken from.
        const TexturePtr smoothed = addSmoothedSkin(scene, "smooth_blur", scene.input(), guide.mask);
        faces_ = guide.mesh;
        guide_ = guide.mask;
        values_ = {
            {"original", scene.input()},
            {"guide", guide.mask},
            {"shineMask", maskOf("yaguang_mask", shaders::shineMask).mask},
            {"poreMask", maskOf("skin_texture_mask", shaders::poreMask).mask},
            {"eyeMask", maskOf("eye_mask", shaders::eyeAreaMask).mask},
            {"teethMask", maskOf("teeth_mask", shaders::teethMask).mask},
            {"smoothed", smoothed},
            {"tone", addSkinTone(scene, "eye_heavy_blur", smoothed, guide.mask)},
            {"poreTile", addGrainTile(scene, "pores")},
            {"useMask", 0},
            {"openMouth", 0},
        };
    }

    /// Draws over the faces only.
    MaterialPtr addRetouch(const char* name, Stage stage) {
        // The stage is the one value in which the retouch passes of a pipeline differ; the masks
        // and layers stay as the constructor set them.
        values_.set("stage", static_cast<int>(stage));
        const PassOptions options{.source = scene_.output(), .mesh = faces_};
        // The material is returned so that addWhitening can attach it to its own pass.
        return scene_.pass(name, shaders::autoRetouch, values_, options).firstComponent<MeshRenderer>()->material;
    }

    /// Whitening is a pass of its own, which takes its strength from a retouch. Like the retouch it keeps to the faces,
    /// so it follows their guide, which fades out towards the jaw and hairline, rather than the whole skin mask.
    void addWhitening(MaterialPtr retouch) {
        // The retouch's material becomes the property block of this renderer, so the strength need
        // not be set a second time.
        scene_.pass("whiten", shaders::whitenSkin, {{"skinMask", guide_}}, {.source = scene_.output()})
            .firstComponent<MeshRenderer>()
            ->block = std::move(retouch);
    }

private:
    // Held by reference, so this object must not outlive the builder; both build functions keep it
    // as a local.
    SceneBuilder& scene_;
    TexturePtr skinMask_;
    MeshPtr faces_;
    TexturePtr guide_;
    ValueMap values_;
};

void buildSingle(SceneBuilder& scene) {
    RetouchScene retouch(scene);
    // The argument is evaluated first, so the retouch pass is added before the whitening that
    // draws over it.
    retouch.addWhitening(retouch.addRetouch("final", Stage::Both));
}

void buildSplit(SceneBuilder& scene) {
    RetouchScene retouch(scene);
    // Whitening takes its strength from the skin stage, so that material is kept while the
    // features pass is added in between.
    const MaterialPtr first = retouch.addRetouch("final_1", Stage::Skin);
    retouch.addRetouch("final_2", Stage::Features);
    retouch.addWhitening(first);
}

}  // namespace

// Both pipelines belong to the package, each under the feature name that AutoRetouch declares for
// it.
Package ZV_Auto() {
    return {
        .name = "ZV_Auto",
        .summary = "Automatic portrait retouch of skin, eyes and teeth",
        .controls =
            {
                slider("smooth", "Smooths blotches and lines, and keeps the pores"),
                slider("whitenIntensity", "Lightens the skin of the faces"),
                slider("yaguang", "Takes the shine off the face"),
                slider("AutoSkinTexture", "Brings out the texture of the skin"),
                slider("eye_detail_ovix+eyeDetailIntensity+50001", "Makes the eyes clear and bright"),
                slider("eye_detail_ovix+removePouchIntensity+50001", "Lightens the pouches under the eyes"),
                slider("eye_detail_ovix+removeNasolabialFoldsIntensity+50001", "Softens the folds beside the nose"),
                slider("teeth+TeethIntensity+3", "Whitens the teeth in an open mouth"),
            },
        .analysis = onFaceSkin(),
        .features = {generalEffectFeature(AutoRetouch::singleFeature, buildSingle),
                     generalEffectFeature(AutoRetouch::splitFeature, buildSplit)},
        .handlers = handlers<AutoRetouch>(),
        .trial = {.inert = {{"teeth+TeethIntensity+3", "the portrait's mouth is closed"}}, .copies = 10},
    };
}

}  // namespace zelvo::packages
