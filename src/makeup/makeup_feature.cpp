/*
 * Builds the scene of keyed makeup layers and passes a handler's values on to them. Keys lose
 * their "+" to become entity names, by which both the building and the later lookups find a layer.
 * Intensities and opacity lists are also recorded by key, whether or not the layer exists, and
 * describe reports them beside the uniforms of the layers.
 */
#include "makeup/makeup_feature.h"

namespace zelvo::makeup {

// For example, "mask_ovixv2+2980" becomes "mask_ovixv22980".
std::string materialNameOf(std::string_view key) {
    std::string name(key);
    std::erase(name, '+');
    return name;
}

FaceMakeupLayer* MakeupFeature::layerOf(std::string_view material) const {
    const SceneEntity* entity = scene().lookupEntity(material);
    return entity != nullptr ? entity->firstComponent<FaceMakeupLayer>() : nullptr;
}

void MakeupFeature::setKeyIntensity(std::string_view key, double value) {
    FeatureHandle::setKeyIntensity(key, value);
    if (FaceMakeupLayer* layer = layerOf(materialNameOf(key))) layer->intensity = value;
}

void MakeupFeature::setLayerOpacities(std::string_view key, std::span<const double> opacities) {
    // The whole list is kept for the report, even entries past maxFaceNum, which are not sent to
    // the layer.
    opacities_[std::string(key)].assign(opacities.begin(), opacities.end());
    FaceMakeupLayer* layer = layerOf(materialNameOf(key));
    for (std::size_t face = 0; layer != nullptr && face < maxFaceNum; ++face) {
        // Faces past the end of the list go back to 1, so a short list leaves no old opacity
        // behind.
        layer->setUniformForFace("opacity", int(face), face < opacities.size() ? opacities[face] : 1);
    }
}

void MakeupFeature::setLayerUniform(std::string_view material, std::string_view uniform, double value) {
    // This sets the value on the material itself, not face by face.
    if (const FaceMakeupLayer* layer = layerOf(material)) layer->material->set(uniform, value);
}

void MakeupFeature::describe(ValueMap& state) const {
    FeatureHandle::describe(state);
    for (const auto& [key, list] : opacities_) state.set(key + "@opacities", ValueList(list.begin(), list.end()));
    scene().forEach<FaceMakeupLayer>([&](const FaceMakeupLayer& layer) {
        for (const auto& [uniform, value] : *layer.material) state.set(layer.entity().name + "/" + uniform, value);
    });
}

MakeupFeature* findMakeupFeature(HostContext& context, Complaint complaint) {
    if (MakeupFeature* feature = asMakeupFeature(context.findFeature(makeupFeaturePath))) return feature;
    if (complaint == Complaint::Print) {
        context.print("FaceMakeupV2_byTool is not exist");
    } else {
        context.hostLog(LogLevel::Warning, "FaceMakeupV2 is not exist");
    }
    return nullptr;
}

FeatureFactory makeupFeature(std::vector<KeyedLayer> layers) {
    // The factory owns its list of layers, so the caller's need not outlive it.
    return feature<MakeupFeature>(std::string(makeupFeaturePath), [layers = std::move(layers)](SceneBuilder& scene) {
        const Camera& camera = scene.camera("camera");
        for (const auto& [key, look, coloured] : layers) {
            FaceMakeupLayer& layer = addLayer(scene, camera, materialNameOf(key), look);
            if (coloured) layer.offerColour();
        }
    });
}

}  // namespace zelvo::makeup
