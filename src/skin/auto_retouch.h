#pragma once

#include "core/face/face_mask_mesh.h"
#include "core/host/host_event_handlers.h"

namespace zelvo {

/// Drives the automatic retouch, which treats all faces alike: in one pass, or in two on a device with few texture
/// units.
class AutoRetouch final : public HostEventHandlers {
public:
    static constexpr const char* singleFeature = "GESticker_Auto";
    static constexpr const char* splitFeature = "GESticker_Auto_Split";

    AutoRetouch();

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    HandlerResult onFaceInfo(HostContext& context, const FaceInfo& faces) override;
    void onFrameUpdate(HostContext& context) override;

private:
    [[nodiscard]] std::span<const std::string_view> finalPasses() const;
    void initBlurStep(const HostServices& host);
    /// Takes the sizes of the faces' boxes in pixels, and returns whether any was large enough to count.
    bool sendBlurStep(std::span<const glm::vec2> boxes, Size picture);

    /// The feature in use; null until both have been found.
    GeneralEffectFeature* feature_ = nullptr;
    bool split_ = false;
    FaceMaskMesh faceMesh_;
    bool blurStepInited_ = false;
};

}  // namespace zelvo
