#pragma once

#include "core/package.h"
#include "skin/even_tone_overlay.h"

namespace zelvo {

/// Runs the overlay for an even skin tone, and its graph, only while a slider asks for it and the package is not
/// exclusive.
class EvenToneController final : public HostEventHandlers {
public:
    explicit EvenToneController(std::string_view evenToneTag);

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onFaceInfo(HostContext& context, const FaceInfo& faces) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    /// The last value of each tag that keeps the overlay running.
    std::map<std::string_view, double> intensities_;
    bool sceneNamed_ = false;
    /// As of the last face info.
    bool ganExclusiveFlag_ = false;
};

/// The controller with the overlay and its scene.
Package evenTonePackage(std::string name, std::string summary, EvenToneVariant variant);

}  // namespace zelvo
