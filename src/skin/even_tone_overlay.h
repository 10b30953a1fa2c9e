#pragma once

#include "core/scene/script.h"
#include "skin/face_mesh_fitter.h"
#include "skin/face_renderers.h"
#include "skin/pass_resources.h"

namespace zelvo {

/// What the packages for an even skin tone differ in.
struct EvenToneVariant {
    std::string_view tag;
    /// Of the strength, on a face that the analysis calls male.
    double maleFactor = 1;
};

inline constexpr const char* evenToneNode = "script_0";
inline constexpr const char* evenToneAlignmentNode = "FaceAlign_yunfu_fuling";

/// Switches both nodes.
void operateGanAlgorithm(AlgorithmGraph& graph, std::string_view graphName, bool on);

/// Lays the patches that even out the skin over up to five faces. It finds its graph by the name of its scene.
class EvenToneOverlay final : public ScriptSystem {
public:
    explicit EvenToneOverlay(EvenToneVariant variant) : variant_(variant) {}

    void onComponentAdded(Component& component) override;
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void takeInputSize();
    void setValues(Material& material, TexturePtr patch, double strength) const;
    void drawFace(const AlgorithmFrameResult& result, int face);

    EvenToneVariant variant_;
    PassResources resources_;
    FaceMeshFitter fitter_;
    FaceRenderers renderers_;
    CommandBufferPtr commandBufStatic_ = std::make_shared<CommandBuffer>();
    PropertyBlockPtr makeupMaterialBlock_ = makePropertyBlock();
    Size size_{720, 1280};
    double yunfuIntensity_ = 0;
};

}  // namespace zelvo
