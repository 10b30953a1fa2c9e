#pragma once

#include "brush/pen.h"

namespace zelvo {

/// A general-effect feature with a brush of its own, which the app's touches drive.
class BrushedEffectFeature final : public GeneralEffectFeature {
public:
    using GeneralEffectFeature::GeneralEffectFeature;

    /// What the brush changes in this frame; all zero if nothing.
    [[nodiscard]] BrushBounds brushIncrementBounds() const;
    /// A quad over the box, which samples the picture there.
    void setPassBox(std::string_view pass, const BrushBounds& box);
    /// For a feature without a brush, whose passes show that of another.
    void shareBrushOf(const BrushedEffectFeature& other);
};

inline BrushedEffectFeature* asBrushedEffectFeature(FeatureHandle* feature) {
    return dynamic_cast<BrushedEffectFeature*>(feature);
}

/// Gives the feature's scene its brush.
const BrushLayer& addFeatureBrush(SceneBuilder& scene, double hardness);

/// A pass that changes the picture only where something is painted. Its shader reads the layer as "brushTexture".
///
/// A script may set the pass's mesh to the box that changes in this frame, so that the rest of the last frame is kept.
/// That would leave stale pixels whenever a slider or an earlier package changes in the same frame. So the pass always
/// draws the layer's painted bounds, and the engine skips it while nothing changes. Without a layer it draws nothing.
void addBrushPass(SceneBuilder& scene, std::string name, const Shader& shader, ValueMap values, const BrushLayer* layer,
                  const PassOptions& options = {});

}  // namespace zelvo
