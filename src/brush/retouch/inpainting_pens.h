#pragma once

#include "brush/retouch/brushed_feature.h"
#include "core/face/face_mask_mesh.h"

namespace zelvo {

/// The pen that fills what is painted from its surroundings and brightens it. A second feature shows its highlight.
class RestorationBrightenHandlers final : public HostEventHandlers {
public:
    static constexpr std::string_view mainPath = "GESticker_Restoration_Brighten";
    static constexpr std::string_view brushPath = "GESticker_brush";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    void onFrameUpdate(HostContext& context) override;
    void onBeforeRender(HostContext& context) override;

private:
    /// Both are found, or neither.
    BrushedEffectFeature* ge_ = nullptr;
    BrushedEffectFeature* geBrush_ = nullptr;
    FaceMaskMesh faceMesh_{{.sizeUniform = "uInputTextureSize"}};
    /// Whether the face mesh has been built for the present input size.
    bool brcDataFlag_ = false;
    bool brushEnd_ = false;
};

/// The pen that removes what is painted. Its script only passes values on.
class RemovalPenHandlers final : public HostEventHandlers {
public:
    static constexpr std::string_view path = "GESticker_Removal_Pen";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    BrushedEffectFeature* ge_ = nullptr;
};

/// The pass "inpaintAlgo" with the pyramid behind it. Returns the fill of what is painted, which is
/// transparent elsewhere. Nothing is taken from where `avoid`, if given, is white.
TexturePtr addInpainting(SceneBuilder& scene, const BrushLayer& layer, const Shader& shader, ValueMap values,
                         const TexturePtr& avoid = nullptr);

}  // namespace zelvo
