/*
 * Reacts to host events by toggling one feature and setting its intensity. The first effect start
 * enables it and sets the flag that a recording start depends on; before that, a recording start
 * changes nothing.
 */
#include "adjust/simple_filter.h"

namespace zelvo {
namespace {

void setFeatureEnabled(const HostContext& context, std::string_view path, bool enabled) {
    if (FeatureHandle* feature = context.findFeature(path)) feature->setStatusFlag(FeatureStatus::Enabled, enabled);
}

}  // namespace

HandlerResult SimpleFilterHandlers::onEffectEvent(HostContext& context, int code) {
    if (!initialised_ && code == effectStarted) {
        initialised_ = true;
        setFeatureEnabled(context, featurePath, true);
    }
    return true;
}

HandlerResult SimpleFilterHandlers::onRecordVideo(HostContext& context, int code) {
    if (initialised_ && code == recordingStarted) {
        // Clearing the flag first makes the second call a change of state even when the feature is
        // already enabled.
        setFeatureEnabled(context, featurePath, false);
        setFeatureEnabled(context, featurePath, true);
    }
    return true;
}

HandlerResult SimpleFilterHandlers::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    FeatureHandle* feature = context.findFeature(featurePath);
    if (feature == nullptr) {
        context.hostLog(LogLevel::Error, "Filter is not exist");
        return false;
    }
    if (tag == "Internal_Filter") feature->setFeatureIntensity(value);
    return {};
}

}  // namespace zelvo
