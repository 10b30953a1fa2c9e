#pragma once

#include "makeup/face_makeup_layer.h"

namespace zelvo::makeup {

/// Gives every makeup layer of its scene the layer's female or male opacity, face by face.
class EffectFaceMakeupSystemScript final : public ScriptSystem {
public:
    static constexpr std::string_view attributeNode = "expression_detect_0";

    void onInit() override { forceDetection(true); }
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override { std::erase(comps, &component); }
    void onUpdate(double seconds) override;

private:
    void forceDetection(bool forced) const;
    [[nodiscard]] std::optional<double> opacityOf(const FaceMakeupLayer& layer, const FaceRecords& face);

    std::vector<FaceMakeupLayer*> comps;
    /// Whether some face's attributes have been used, after which their detection need not be forced.
    bool genderReg = false;
};

}  // namespace zelvo::makeup
