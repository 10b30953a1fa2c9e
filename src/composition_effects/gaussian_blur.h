#pragma once

#include "composition_effects/effect_frame.h"

namespace zelvo {

/// What the two variants of the separable Gaussian blur share.
class GaussianBlur : public EffectFrame {
public:
    /// Each variant says what it measures.
    double intensity = 0;
    double horizontalStrength = 1;
    double verticalStrength = 1;
    std::string blurDirection;
    std::string borderType;
    bool blurAlpha = true;
    bool inverseGammaCorrection = true;

    void onStart() override;

protected:
    explicit GaussianBlur(double maxIntensity);

    [[nodiscard]] bool alongWidth() const { return blurDirection != "Vertical"; }
    [[nodiscard]] bool alongHeight() const { return blurDirection != "Horizontal"; }
    [[nodiscard]] glm::dvec2 strengths() const { return {horizontalStrength, verticalStrength}; }

    /// Shows the passes of the direction. They pass through `between` if there are two.
    void wirePasses(const TexturePtr& source, const TexturePtr& between, const TexturePtr& target) const;
    /// Taps per side; the spacing and the radius are in texture coordinates.
    void setKernel(glm::dvec2 samples, glm::dvec2 step, glm::dvec2 radius) const;

    EffectPass passX_;
    EffectPass passY_;
};

namespace pen_blur {

/// Blurs at reduced size. `intensity` is the radius, from 0 to 1000 thousandths of the base size. While its entity is
/// hidden, its output keeps what it last drew.
class ScriptCompGaussianBlur final : public GaussianBlur {
public:
    ScriptCompGaussianBlur();

    double quality = 0.5;
    double spaceDither = 0;
    /// A pair each for half, a quarter and an eighth of the output's size.
    std::array<TexturePtr, 6> downsampleRT;

    void onStart() override;
    /// Another script may set the intensity and show the blur after the blur's own turn in the frame.
    void onLateUpdate(double seconds) override { onUpdate(seconds); }

private:
    void update(Size outputSize) override;
    void updateDownsampleRT(Size outputSize, int halvings);
    void wire() const;

    Camera* downScale_ = nullptr;
    Camera* upScale_ = nullptr;
    TexturePtr downsampleXTex_;
    TexturePtr downsampleYTex_;
};

}  // namespace pen_blur

namespace overlay_blur {

/// Blurs at full size. `intensity` is the number of taps per side, from 0 to 100.
class ScriptCompGaussianBlur final : public GaussianBlur {
public:
    ScriptCompGaussianBlur();

    /// Between taps, in thousandths of the base size.
    double steps = 1;

    void onStart() override;

private:
    void update(Size outputSize) override;

    TexturePtr midTex_;
};

}  // namespace overlay_blur

// Each adds the effect with its passes and textures. Set its fields on what comes back.
pen_blur::ScriptCompGaussianBlur& addPenGaussianBlur(SceneBuilder& scene, const EffectPlace& place);
overlay_blur::ScriptCompGaussianBlur& addOverlayGaussianBlur(SceneBuilder& scene, const EffectPlace& place);

}  // namespace zelvo
