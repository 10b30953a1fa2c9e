#pragma once

#include <string>

#include "reshape/warp_renderer.h"

namespace zelvo {

/// Shapes the body by named intensities. There is no body analysis: the body is taken to stand upright below the
/// largest face with usual proportions, or to fill the middle of a picture that has no face.
class BodyDistortion final : public WarpSource, public IntensityReader {
public:
    void setIntensity(std::string_view key, double value) override { intensities_.set(key, value); }
    void addPulls(WarpField& field) const override;

private:
    ValueMap intensities_;
};

/// Scales the body sliders onto the intensities of the feature "bodyDistortion".
class BodySliders final : public HostEventHandlers {
public:
    explicit BodySliders(std::string headTag) : headTag_(std::move(headTag)) {}

    HandlerResult onEffectEvent(HostContext& /*context*/, int /*code*/) override { return true; }
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    std::string headTag_;
};

/// `headTag` is the tag under which the package takes the small-head slider.
Package bodyPackage(std::string name, std::string summary, const std::string& headTag);

}  // namespace zelvo
