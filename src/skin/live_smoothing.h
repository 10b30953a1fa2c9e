#pragma once

#include "core/face/face_mask_mesh.h"
#include "core/host/host_event_handlers.h"

namespace zelvo {

/// Keeps a smoothing feature on the faces of a live picture, from a timer.
class LiveSmoothing final : public HostEventHandlers {
public:
    static constexpr const char* featurePath = "GeneralEffect_HDSmooth";
    static constexpr const char* tag = "skin_shaonvji";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view changedTag, double value) override;
    void onTimer(HostContext& context, int timerId) override;

private:
    void updateGEFeature(Size input);

    GeneralEffectFeature* feature_ = nullptr;
    FaceMaskMesh faceMesh_{{.keepsLastFaces = false}};
    Size lastInputSize_{1, 1};
    bool needResetInputSize_ = false;
    double smoothIntensity_ = 0;
};

}  // namespace zelvo
