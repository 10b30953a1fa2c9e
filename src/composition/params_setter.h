#pragma once

#include "composition/effect_tree.h"
#include "composition/keyframe_evaluator.h"

namespace zelvo {

/// Turns a record's attributes, keyframes, sliders and fades into values on the effect tree. Every time here is the
/// one at which keyframes are read. What it cannot make sense of it logs and skips, in every frame.
class TessoParamsSetter {
public:
    /// The record must outlive the setter.
    TessoParamsSetter(const TessoExportData& record, RuntimeForm form, const HostServices& host);

    /// Only the first call does anything.
    void initParams(EffectTree& tree);
    void updateKeyFrameData(EffectTree& tree, double time) const;
    /// Applies each slider's last value anew, on top of the attribute's value at that time.
    void updateSlider(EffectTree& tree, double time);
    void updateFade(EffectTree& tree, const Clock& clip, TimeRange composition, double time) const;
    void onEvent(const Event& event);

    /// An attribute's value before sliders and fades; absent if it has none.
    [[nodiscard]] Value getCurrentDefaultParam(std::string_view entity, std::string_view key, double time) const;

private:
    /// A keyframe's name, taken apart once.
    struct Track {
        std::string_view name;
        std::optional<AttributeRef> attribute;
    };

    struct SliderResult {
        const AttributeRef* attribute;
        Value value;
    };

    [[nodiscard]] const Track* findTrack(std::string_view entity, std::string_view keyStart, std::string_view keyEnd,
                                         std::string_view type) const;
    [[nodiscard]] Value valueOf(const Track& track, double time) const;
    [[nodiscard]] Value withKeyframedAxes(std::string_view entity, std::string_view key, const Value& position,
                                          double time) const;
    [[nodiscard]] Value afterSliders(const AttributeRef& attribute, double time) const;
    void updateFadeParams(EffectTree& tree, const Fade& fade, double factor, double time) const;

    const TessoExportData& record_;
    RuntimeForm form_;
    const HostServices& host_;
    AETools keyframes_;
    std::vector<Track> tracks_;
    ByName<double> sliderParams_;
    std::vector<SliderResult> afterSliderParams_;
    bool init_ = false;
};

}  // namespace zelvo
