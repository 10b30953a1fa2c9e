/*
 * Feeds a face mesh and one slider to a general effect's "retouch" pass. An effect event must come
 * first: it looks the feature up and starts the timer, and until it has succeeded, ticks do
 * nothing and slider changes are only logged as errors.
 */
#include "makeup/eye_bright.h"

namespace zelvo::makeup {
namespace {

constexpr int globalTimerId = 3214349;
constexpr int timerMilliseconds = 10;

}  // namespace

HandlerResult EyeBright::onEffectEvent(HostContext& context, int /*code*/) {
    // The timer starts even if the feature is not found; onTimer then returns early until a later
    // event finds it.
    context.startRepeatingTimer(globalTimerId, timerMilliseconds);
    if (feature_ == nullptr) feature_ = asGeneralEffectFeature(context.findFeature(featurePath));
    if (feature_ == nullptr) context.hostLog(LogLevel::Error, "invalid GE feature: " + std::string(featurePath));
    return feature_ != nullptr;
}

void EyeBright::onTimer(HostContext& /*context*/, int timerId) {
    if (timerId != globalTimerId || feature_ == nullptr) return;
    mesh_.updateGEFeature(*feature_);
    // The mask is switched on only after the mesh reports that its data was set.
    if (mesh_.setBrcData(*feature_)) feature_->setPassInt("retouch", "useMask", 1);
}

HandlerResult EyeBright::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    if (feature_ == nullptr) {
        context.hostLog(LogLevel::Error, "feature path: " + std::string(featurePath) + " is invalid!");
    } else if (tag == "Saturation_eyeBright") {
        feature_->setPassFloat("retouch", "eyeDetailIntensity", value);
    }
    return {};
}

}  // namespace zelvo::makeup
