#pragma once

#include "composition/manager_lite.h"
#include "composition_effects/effect_frame.h"

namespace zelvo {

/// Bends the picture with a radial lens model.
class ScriptCompOpticsCompensation final : public EffectFrame {
public:
    ScriptCompOpticsCompensation();

    /// For the barrel a fraction of its widest angle, for the pincushion an angle in degrees.
    double fov = 0;
    double MinFov = 0;
    double MaxFov = 180;
    /// Kept for the app, but the model always measures by the shorter side.
    std::string fovOrientation;
    glm::vec2 center{0.5F};
    /// The pincushion instead of the barrel.
    bool inverseLensDistortion = false;
    bool antiAliasing = true;
    /// A barrel pulls the picture in from its borders. This fills them with its mirror image instead of zooming in.
    bool fillBorders = false;

    void onStart() override;

private:
    void update(Size outputSize) override;

    EffectPass distortion_;
    EffectPass antiAliasing_;
    TexturePtr midTex_;
};

ScriptCompOpticsCompensation& addOpticsCompensation(SceneBuilder& scene, const EffectPlace& place);

/// That effect under its manager, between the scene's input and output.
void addLensCorrection(SceneBuilder& scene, TessoManagerLite::Slider slider);

}  // namespace zelvo
