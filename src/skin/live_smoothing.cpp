/*
 * Feeds the smoothing feature from a repeating timer, which the effect event starts. Each tick
 * sends the input size if due, then the face mesh, then the strength.
 */
#include "skin/live_smoothing.h"

namespace zelvo {
namespace {

constexpr int ownTimer = 3214349;
constexpr int periodMilliseconds = 10;
constexpr std::string_view intensityKey = "smooth/frag/smoothIntensity";

}  // namespace

HandlerResult LiveSmoothing::onEffectEvent(HostContext& context, int /*code*/) {
    context.startRepeatingTimer(ownTimer, periodMilliseconds);
    // A lookup that fails is tried again at the next effect event.
    if (feature_ == nullptr) feature_ = asGeneralEffectFeature(context.findFeature(featurePath));
    return feature_ != nullptr;
}

HandlerResult LiveSmoothing::onComposerUpdate(HostContext& /*context*/, std::string_view changedTag, double value) {
    if (changedTag != tag) return {};
    // Kept even without a feature, so that a tick can send it once there is one.
    smoothIntensity_ = value;
    if (feature_ != nullptr) feature_->setKeyIntensity(intensityKey, value);
    return {};
}

void LiveSmoothing::onTimer(HostContext& context, int timerId) {
    if (timerId != ownTimer || feature_ == nullptr) return;
    updateGEFeature(context.services().hostInputSize());
    feature_->setPassInt("makeupPost", "useFaceMask", faceMesh_.setBrcData(*feature_) ? 1 : 0);
    feature_->setKeyIntensity(intensityKey, smoothIntensity_);
}

// The bundle's faces are those of the picture before, so a new size is sent one tick late.
void LiveSmoothing::updateGEFeature(Size input) {
    const auto send = [&] { feature_->setPassVec2("makeup", "inputTextureSize", lastInputSize_.vec()); };
    const bool changed = input != lastInputSize_;
    // When 720x1280 becomes 1080x1920, this tick sends the old size again, the next sends the new
    // one, and later ticks send nothing.
    if (changed) send();
    lastInputSize_ = input;
    if (needResetInputSize_) send();
    needResetInputSize_ = changed;
}

}  // namespace zelvo
