#pragma once

#include "core/face/face_mask_mesh.h"
#include "core/host/host_event_handlers.h"

namespace zelvo::makeup {

/// Keeps the face mesh of a general effect up to date on a timer, and hands it the eye-bright slider.
class EyeBright final : public HostEventHandlers {
public:
    static constexpr std::string_view featurePath = "GESticker_Beauty4Item";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    void onTimer(HostContext& context, int timerId) override;

private:
    /// Null until an effect event has found it.
    GeneralEffectFeature* feature_ = nullptr;
    FaceMaskMesh mesh_{FaceMaskMesh::Layout()};
};

}  // namespace zelvo::makeup
