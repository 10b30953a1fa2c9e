#pragma once

#include "composition/time_ranges.h"
#include "composition_effects/effect_frame.h"
#include "composition_effects/layer_transform.h"

namespace zelvo {

/// One layer of a composition: its input, placed by a transform, cut by a matte and blended over a base.
class TessoLayer final : public EffectFrame {
public:
    TessoLayer();

    TexturePtr baseTex;
    TexturePtr maskTex;
    double aeTime = -1;
    /// A layer that is not visible still draws its base.
    bool isVisible = true;
    // When each texture is there, both ends included.
    TimeRanges srcDuration;
    TimeRanges baseDuration;
    TimeRanges matteDuration;

    /// In percent.
    double opacity = 100;
    /// The source of an "Adjustment" layer is a changed base, and takes its place. All other types lie on top of it.
    std::string layerType = "Adjustment";
    bool hasBlend = true;
    std::string blendMode = "Normal";
    bool hasMatte = false;
    std::string matteMode = "Alpha";
    bool hasTransform = false;
    /// Whether an expanded card shows the source's mirror image beyond its edges, instead of nothing.
    bool mirrorEdge = false;
    LayerTransform placement;

    /// A position can also be set by axis, as "xPosition", and a 3-vector by its first two components.
    void setEffectAttr(std::string_view key, const Value& value) override;
    void setVisible(bool visible) override { isVisible = visible; }
    void onStart() override;

private:
    void update(Size outputSize) override;
    void setTransform(Size outputSize, double alpha);
    [[nodiscard]] bool isNow(const TimeRanges& ranges) const;
    [[nodiscard]] int modeIndex(Options names, const std::string& mode, std::string_view kind) const;

    Camera* camera_ = nullptr;
    Renderer* tile_ = nullptr;
    TexturePtr hairMask_ = makeTexture();
    TexturePtr skinMask_ = makeTexture();
};

/// Give the layer its base and matte textures on what comes back.
TessoLayer& addLayer(SceneBuilder& scene, const EffectPlace& place);

}  // namespace zelvo
