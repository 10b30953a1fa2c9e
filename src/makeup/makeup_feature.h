#pragma once

#include "core/package.h"
#include "makeup/face_makeup_layer.h"

namespace zelvo::makeup {

inline constexpr std::string_view makeupFeaturePath = "FaceMakeupV2_byTool";

/// Makeup layers that a handler script drives by key. A value for a layer that the feature lacks shows in the state
/// report only.
class MakeupFeature final : public FeatureHandle {
public:
    using FeatureHandle::FeatureHandle;

    void setKeyIntensity(std::string_view key, double value) override;
    /// Entry i scales the layer's intensity on face i.
    void setLayerOpacities(std::string_view key, std::span<const double> opacities);
    /// A layer's material is named by its key without the "+".
    void setLayerUniform(std::string_view material, std::string_view uniform, double value);

    void describe(ValueMap& state) const override;

private:
    [[nodiscard]] FaceMakeupLayer* layerOf(std::string_view material) const;

    std::map<std::string, std::vector<double>, std::less<>> opacities_;
};

inline MakeupFeature* asMakeupFeature(FeatureHandle* feature) {
    return dynamic_cast<MakeupFeature*>(feature);
}

/// How a script says that its package has no makeup feature.
enum class Complaint { Print, Warning };
/// Null, with that complaint, if there is none.
MakeupFeature* findMakeupFeature(HostContext& context, Complaint complaint);

std::string materialNameOf(std::string_view key);

struct KeyedLayer {
    std::string key;
    Look look;
    /// Whether the app may choose its colour.
    bool coloured = false;
};

FeatureFactory makeupFeature(std::vector<KeyedLayer> layers);

}  // namespace zelvo::makeup
