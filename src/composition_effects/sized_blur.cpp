/*
 * Blurs the scene's input along x into an intermediate texture, then blurs that texture along y.
 * Each pass reads "blurSize" from its own material whenever it records, so a caller has to set it
 * on both entities. It starts at 0, which gives a sigma of 0.
 */
#include "composition_effects/sized_blur.h"

#include "composition_effects/gaussian_pass.h"
#include "composition_effects/shaders.h"

namespace zelvo {
namespace {

/// As a fraction of the shorter side.
constexpr double sigmaPerBlurSize = 0.005;

class SizedBlurPass final : public GaussianPassRenderer {
public:
    explicit SizedBlurPass(glm::ivec2 direction)
        : GaussianPassRenderer(shaders::gaussianFinish, {direction, "sigma", "step"}), direction_(direction) {}

    void record(CommandBuffer& commands, const Camera& camera) override {
        const Size size = camera.target->size();
        const double sigmaPixels = sigmaPerBlurSize * material->real("blurSize") * size.shortSide();
        // Dividing by the side that the pass runs along keeps the blur equally wide in pixels both
        // ways. For blurSize 10 at 1920 by 1080, sigma is 0.005 * 10 * 1080 = 54 pixels, stored as
        // 0.028 across and 0.05 down.
        material->set("sigma", sigmaPixels / (direction_.x != 0 ? size.width : size.height));
        GaussianPassRenderer::record(commands, camera);
    }

private:
    glm::ivec2 direction_;
};

SceneEntity& addAxis(SceneBuilder& scene, std::string name, glm::ivec2 direction, const PassOptions& options) {
    SceneEntity& entity = scene.camera(std::move(name), options).entity();
    entity.attachComponent<SizedBlurPass>(direction).material->setAll({{"u_inputTexture", options.source},
                                                                       {"blurSize", 0.0},
                                                                       {"u_borderType", getBorderType("Reflect")},
                                                                       {"u_blurAlpha", 0}});
    return entity;
}

}  // namespace

SceneEntity& addSizedBlur(SceneBuilder& scene, std::string lastPass) {
    const TexturePtr between = scene.renderTexture();
    addAxis(scene, "Pass0", {1, 0}, {.source = scene.input(), .target = between});
    return addAxis(scene, std::move(lastPass), {0, 1}, {.source = between});
}

}  // namespace zelvo
