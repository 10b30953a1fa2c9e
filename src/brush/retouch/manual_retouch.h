#pragma once

#include <array>

#include "brush/retouch/brushed_feature.h"

namespace zelvo {

/// Sets the strengths of the painted retouch, in one pass or, on a device with few texture units, in three.
class ManualRetouchHandlers final : public HostEventHandlers {
public:
    static constexpr std::string_view singlePath = "GESticker_Manual";
    static constexpr std::string_view splitPath = "GESticker_Manual_spilt";
    static constexpr std::string_view blurPath = "GESticker_Blur";
    static constexpr std::array<const char*, 3> splitPasses{"final_sm_ms", "final_be_rp", "final_rp_sk_be"};

    static bool takesSinglePass(const HostServices& host) { return host.textureUnitLimit() >= 16; }

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    void onFrameUpdate(HostContext& context) override;
    void onBeforeRender(HostContext& context) override;

private:
    /// Prints which is missing, if any.
    [[nodiscard]] bool hasFeatures(const HostContext& context) const;

    BrushedEffectFeature* ge_ = nullptr;
    BrushedEffectFeature* geSpilt_ = nullptr;
    GeneralEffectFeature* blurGE_ = nullptr;
    bool initialised_ = false;
    /// Never before initialisation.
    bool singlePass_ = false;
    /// Whether a frame has been rendered since the blur was last switched on.
    bool blurDrawed_ = false;
    double lastColorA_ = 0;
};

}  // namespace zelvo
