#pragma once

#include "composition_effects/effect_frame.h"

namespace zelvo {

/// Tone and colour within a range of the picture, then dehaze and a surface blur if they are on.
class TessoColorAdjustBundle final : public EffectFrame {
public:
    TessoColorAdjustBundle();

    std::string colorRange;
    std::string mapType;
    /// How far each range reaches, from 0 to 2.
    double shadowMapParam = 0.9;
    double highlightMapParam = 1.8;
    bool useRangeMap = true;
    bool displayOriginalColor = false;
    bool displayRangeMap = false;
    bool displaySaturationSuppressionFactor = false;

    // From -1 to 1.
    double highlightIntensity = 0;
    double shadowIntensity = 0;
    double blackIntensity = 0;
    double whiteIntensity = 0;
    double exposureIntensity = 0;
    double offsetIntensity = 0;
    double contrastIntensity = 0;
    double saturationIntensity = 0;
    double temperatureIntensity = 0;
    double tintIntensity = 0;

    // From 0 to 1.
    double contrastPivot = 0.435;
    double saturationSuppressionIntensity = 0;
    double saturationSuppressionThreshold = 0;
    double dahazeIntensity = 0.5;
    double surfaceBlurIntensity = 0;
    double lutIntensity = 0;

    /// A grid of tiles, one for each level of blue, in which red grows to the right and green downwards.
    TexturePtr lutTex;
    double lutColorSample = 64;
    double lutHorizontalGridNum = 8;
    double lutVerticalGridNum = 8;

    void setEffectAttr(std::string_view key, const Value& value) override;
    void onStart() override;

private:
    void update(Size outputSize) override;
    void wire(Size outputSize);
    void setRange(Material& material);
    void setTone(Material& material) const;
    void setColour(Material& material) const;

    EffectPass tone_;
    EffectPass darkChannel_;
    Camera* downSample_ = nullptr;
    EffectPass airLight_;
    EffectPass dehaze_;
    EffectPass surfaceBlur_;

    TexturePtr colorAdjustTex_ = makeRenderTexture(Size{1, 1});
    TexturePtr darkChannelTex_ = makeRenderTexture(Size{1, 1});
    TexturePtr dcDownSampleTex_ = makeRenderTexture(Size{256, 256});
    TexturePtr airLightTex_ = makeRenderTexture(Size{1, 1});
    TexturePtr dehazeTex_ = makeRenderTexture(Size{1, 1});
    TexturePtr skinSegTex_ = makeTexture();
};

TessoColorAdjustBundle& addColorAdjustBundle(SceneBuilder& scene, const EffectPlace& place);

}  // namespace zelvo
