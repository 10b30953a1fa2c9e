/*
 * Sends every collected makeup layer one opacity per face on each update, picking the layer's
 * female or male value by the detected gender. Layers are collected as components are added.
 * Attribute detection is forced from onInit until a face's records are first used, which genderReg
 * remembers.
 */
#include "makeup/gender_opacity.h"

#include <utility>

namespace zelvo::makeup {
namespace {

void setOpacity(FaceMakeupLayer& layer, int face, double opacity) {
    layer.setUniformForFace("opacity", face, opacity);
    if (layer.type == FaceMakeupLayer::Type::Pupil) layer.setUniformForFace("reflectOpacity", face, opacity);
}

}  // namespace

void EffectFaceMakeupSystemScript::forceDetection(bool forced) const {
    host().graph().setGraphNodeInt({GraphNodeRef::defaultGraph, attributeNode}, "face_attr_force_detect",
                                   forced ? 1 : 0);
}

void EffectFaceMakeupSystemScript::onComponentAdded(Component& component) {
    if (auto* layer = dynamic_cast<FaceMakeupLayer*>(&component)) comps.push_back(layer);
}

void EffectFaceMakeupSystemScript::onUpdate(double /*seconds*/) {
    const auto result = host().currentAlgorithmResult();
    if (!result) return;
    for (FaceMakeupLayer* layer : comps) {
        for (int face = 0; face < result->faceCount(); ++face) {
            // Without an answer nothing is sent, so the face keeps the opacity it was last given.
            if (const auto opacity = opacityOf(*layer, *result->face(face))) setOpacity(*layer, face, *opacity);
        }
    }
}

std::optional<double> EffectFaceMakeupSystemScript::opacityOf(const FaceMakeupLayer& layer, const FaceRecords& face) {
    // Equal opacities of 1 need no gender, so such a layer neither waits for the records nor ends
    // the forced detection.
    if (layer.femaleOpacity == 1 && layer.maleOpacity == 1) return 1;
    if (!face.attributes || !face.extra) return std::nullopt;
    // The exchange returns the old flag, so the graph is told once only.
    if (!std::exchange(genderReg, true)) forceDetection(false);
    if (face.attributes->gender == FaceAttributeRecord::male) return layer.maleOpacity;
    if (face.attributes->gender == FaceAttributeRecord::female) return layer.femaleOpacity;
    return std::nullopt;
}

}  // namespace zelvo::makeup
