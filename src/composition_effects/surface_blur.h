#pragma once

#include "composition_effects/effect_frame.h"

namespace zelvo {

/// Smooths surfaces and keeps the edges between them.
class TessoSurfaceBlur final : public EffectFrame {
public:
    TessoSurfaceBlur();

    /// Meant to be from 0 to 1, but not clamped.
    double blurIntensity = 1;

    void onStart() override;

private:
    void update(Size outputSize) override;

    EffectPass pass_;
};

/// The values of a surface-blur pass, which the colour-adjust bundle has too.
void setSurfaceBlur(Material& material, double intensity, Size outputSize);

TessoSurfaceBlur& addSurfaceBlur(SceneBuilder& scene, const EffectPlace& place);

}  // namespace zelvo
