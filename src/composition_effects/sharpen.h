#pragma once

#include "composition_effects/effect_frame.h"

namespace zelvo {

// In both effects the X pass blurs the luma along the width. The Y pass blurs that along the height, and adds the
// picture's difference from it to the picture.

/// Raises local contrast. It clamps none of its fields.
class TessoUsmSharpen final : public EffectFrame {
public:
    TessoUsmSharpen();

    /// In pixels of the host's picture.
    double radius = 0;
    double intensity = 0;
    /// Differences well below it are spared.
    double threshold = 0;

    void onStart() override;

private:
    void update(Size outputSize) override;

    EffectPass passX_;
    EffectPass passY_;
    TexturePtr midTex_;
};

/// Steepens edges and fine detail.
class ScriptCompStrongSharpen final : public EffectFrame {
public:
    ScriptCompStrongSharpen();

    double strength = 0.3;
    /// The blur's radius, in units of 3 % of the base size.
    double range = 0.1;
    /// The share of the taps that is kept.
    double quality = 0.2;
    std::string borderType;

    void onStart() override;

private:
    void update(Size outputSize) override;

    EffectPass passX_;
    EffectPass passY_;
    TexturePtr midTex_;
};

TessoUsmSharpen& addUnsharpMask(SceneBuilder& scene, const EffectPlace& place);
ScriptCompStrongSharpen& addStrongSharpen(SceneBuilder& scene, const EffectPlace& place);

}  // namespace zelvo
