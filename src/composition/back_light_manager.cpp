/*
 * Turns package events into colour attributes of the four bundles by scaling one table of
 * full-strength values. The slider manager does so straight away. The automatic manager also
 * switches on a graph node that estimates a strength; a later update finds the estimate, applies a
 * share of it in place of the slider's strength and switches the node off again.
 */
#include "composition/back_light_manager.h"

namespace zelvo::backlight {
namespace {

// Stands for a missing result or field, so an estimate of exactly -1 counts as none.
constexpr double noEstimate = -1;
// An estimate of 0.5 is applied as a strength of 0.35, which gives the first bundle a
// highlightIntensity of 0.1925.
constexpr double estimateShare = 0.7;

using PerBundle = std::array<double, bundles.size()>;

/// An attribute at full strength.
struct Target {
    std::string_view key;
    PerBundle values{};
    /// Where the automatic correction differs.
    std::optional<PerBundle> automatic;
};

// An entry without values is zero throughout, so it is written as 0 at whatever strength.
constexpr std::array<Target, 17> targets{{
    {"shadowMapParam", {0.9, 0.9, 0.9, 0.9}},
    {"highlightMapParam", {1.8, 1.8, 1.8, 1.8}},
    {"highlightIntensity", {0.55, 0.28, 0.35, 0}, PerBundle{0.55, 0.28, 0.15, 0}},
    {"shadowIntensity", {0.3, 0.27, 0.08, 0}},
    {"blackIntensity"},
    {"whiteIntensity", {0.33, 0, 0, 0}, PerBundle{0.15, 0, 0, 0}},
    {"exposureIntensity"},
    {"offsetIntensity", {-0.07, -0.18, 0, 0}},
    {"contrastIntensity", {0.08, 0, 0, 0}},
    {"contrastPivot", {0.435, 0.435, 0.435, 0.435}},
    {"saturationSuppressionIntensity", {0.05, 0.05, 0, 0}},
    {"saturationSuppressionThreshold", {0.2, 0.2, 0.2, 0.2}},
    {"saturationIntensity"},
    {"temperatureIntensity"},
    {"tintIntensity"},
    {"dahazeIntensity", {0, 0, 0, 0.55}, PerBundle{0, 0, 0, 0.2}},
    {"surfaceBlurIntensity"},
}};

enum class Targets { Slider, Automatic };

void applyStrength(EffectTree& tree, Targets which, double strength) {
    for (std::size_t bundle = 0; bundle < bundles.size(); ++bundle) {
        for (const Target& target : targets) {
            // Three of the entries have automatic values; the rest share the slider's.
            const PerBundle& full = which == Targets::Automatic && target.automatic ? *target.automatic : target.values;
            tree.setSubEffectAttr(bundles[bundle], target.key, strength * full[bundle]);
        }
    }
}

}  // namespace

void SliderManager::onPackageEvent(EffectTree& tree, const Event& event) {
    const auto control = event.control();
    if (control && control->tag == strengthTag) applyStrength(tree, Targets::Slider, control->value);
}

void AutomaticManager::onStart() {
    // Must come before runEstimate, which finds the node by this name.
    graphName_ = scene().name;
    TessoManager::onStart();
    runEstimate(false);
}

void AutomaticManager::onUpdate(double seconds) {
    if (const auto estimate = getSliderParam()) {
        if (tree_) applyStrength(*tree_, Targets::Automatic, estimateShare * *estimate);
        // One result is enough, so the node rests until an event starts it again.
        runEstimate(false);
    }
    TessoManager::onUpdate(seconds);
}

void AutomaticManager::onPackageEvent(EffectTree& tree, const Event& event) {
    const bool isStrength = event.tag() == strengthTag || event.tag() == strengthAlias;
    const auto strength = event.argument(1).number();
    if (isStrength && strength) applyStrength(tree, Targets::Automatic, *strength);
    // A strength event without a number still starts an estimate, and estimateTag starts one
    // without touching the attributes.
    if (isStrength || event.tag() == estimateTag) runEstimate(true);
}

std::optional<double> AutomaticManager::getSliderParam() const {
    const auto result = host().currentAlgorithmResult();
    const NodeInfoMap* output = result ? result->nodeResultOf({graphName_, estimateNode}) : nullptr;
    const double estimate = output != nullptr ? output->real("slider_param", noEstimate) : noEstimate;
    return estimate != noEstimate ? std::optional(estimate) : std::nullopt;
}

void AutomaticManager::runEstimate(bool running) {
    host().graph().enableGraphNode({graphName_, estimateNode}, running);
}

}  // namespace zelvo::backlight
