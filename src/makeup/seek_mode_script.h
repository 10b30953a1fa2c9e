#pragma once

#include "core/analysis/structure_statistics.h"
#include "makeup/face_makeup_layer.h"
#include "makeup/layer_control.h"

namespace zelvo::makeup {

/// Keeps the app's values face by face, and writes them to the scene's makeup layers in every frame.
class SeekModeScript final : public ScriptComponent {
public:
    static constexpr std::string_view cameraName = "FaceMakeupScene_camera_entity";

    struct Layer {
        std::string entity;
        LayerControl control;
    };

    struct Variant {
        std::vector<Layer> layers;
        /// The intensity of a face that has no value; if not given, the layer keeps what it has.
        std::optional<double> withoutValue;
        bool bindsStructure = false;
    };

    explicit SeekModeScript(Variant variant) : variant_(std::move(variant)) {}

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    [[nodiscard]] bool hitKey(std::string_view tag) const;
    void writeFace(FaceMakeupLayer& layer, const LayerControl& control, const AlgorithmFrameResult& result, int face);

    Variant variant_;
    std::vector<std::pair<FaceMakeupLayer*, const LayerControl*>> makeup2dObjs;
    FaceAdjustMaps faceAdjustMaps;
    int currentIndex = allFaces;
    StructureStatistics structure_;
};

Package seekModePackage(std::string name, std::string summary, const SeekModeScript::Variant& variant);

}  // namespace zelvo::makeup
