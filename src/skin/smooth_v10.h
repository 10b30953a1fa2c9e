#pragma once

#include "core/package.h"
#include "skin/face_mesh_fitter.h"
#include "skin/pass_resources.h"

namespace zelvo {

/// Smooths the skin of up to five faces in seven passes, which are recorded once.
class SmoothV10 final : public ScriptSystem {
public:
    enum class Perioral { Absent, Present };

    explicit SmoothV10(Perioral perioral) : perioral_(perioral) {}

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void recordPasses();

    Perioral perioral_;
    PassResources resources_;
    FaceMeshFitter meshUpdateTool_;
    CommandBufferPtr commandBufStatic_ = std::make_shared<CommandBuffer>();
    PropertyBlockPtr makeupMaterialBlock_ = makePropertyBlock();
    /// Holds the strengths.
    PropertyBlockPtr smoothMaterialBlock_ = makePropertyBlock();
    Size size_;
};

/// The script with its scene.
FeatureFactory smoothingFeature(std::string path, SmoothV10::Perioral perioral);
std::vector<Control> smoothingControls(SmoothV10::Perioral perioral);

}  // namespace zelvo
