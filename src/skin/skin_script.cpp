/*
 * Adds a skin pass that starts with skinMaskAlpha at 0 and lets a script on the same entity raise
 * it by the "Internal_Filter" control. Both find the pass through passName.
 */
#include "skin/skin_script.h"

#include "skin/shaders.h"
#include "skin/skin_passes.h"

namespace zelvo {
namespace {

constexpr const char* passName = "SkinSeg_main";
constexpr double fullMaskAlpha = 1.7;

}  // namespace

void SkinScript::onStart() {
    material_ = materialOf(passName);
}

void SkinScript::onEvent(const Event& event) {
    const auto control = event.control();
    // Until onStart() has fetched the material, a control is dropped and not kept for later.
    if (material_ && control && control->tag == "Internal_Filter") {
        // A control of 0.5 gives 0.5 * 1.7 = 0.85.
        material_->set("skinMaskAlpha", control->value * fullMaskAlpha);
    }
}

FeatureFactory skinLookFeature(std::string path) {
    return sceneFeature(std::move(path), [](SceneBuilder& scene) {
        scene.pass(passName, shaders::skinLook, {{"skinMask", addSkinMask(scene)}, {"skinMaskAlpha", 0.0}})
            .attachComponent<SkinScript>();
    });
}

}  // namespace zelvo
