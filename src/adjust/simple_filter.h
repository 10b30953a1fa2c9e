#pragma once

#include "core/host/host_event_handlers.h"

namespace zelvo {

/// Switches a filter feature on, restarts it with each recording, and passes it the strength.
class SimpleFilterHandlers final : public HostEventHandlers {
public:
    static constexpr std::string_view featurePath = "Filter_5101";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onRecordVideo(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    bool initialised_ = false;
};

}  // namespace zelvo
