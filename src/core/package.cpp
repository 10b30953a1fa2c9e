/*
 * Builds the controls and feature factories from which a package is declared. The control helpers
 * share one range record, and the feature helpers only store the recipe, which runs when the
 * factory is called.
 */
#include "core/package.h"

namespace zelvo {

Control slider(std::string tag, std::string summary, ControlRange range) {
    return {std::move(tag), std::move(summary), range.min, range.max, range.neutral, range.channel};
}

Control centredSlider(std::string tag, std::string summary, Channel channel) {
    return slider(std::move(tag), std::move(summary), {.neutral = 0.5, .channel = channel});
}

// Leaves out the neutral value, even if the range holds one, because no value of such a control
// means "unchanged".
Control setting(std::string tag, std::string summary, ControlRange range) {
    return {std::move(tag), std::move(summary), range.min, range.max, std::nullopt, range.channel};
}

Control idleControl(std::string tag, Channel channel) {
    return setting(std::move(tag), "Accepted, but without effect in this package", {.channel = channel});
}

FeatureFactory sceneFeature(std::string path, SceneRecipe recipe) {
    return feature<SceneFeature>(std::move(path), std::move(recipe));
}

FeatureFactory generalEffectFeature(std::string path, SceneRecipe recipe) {
    return feature<GeneralEffectFeature>(std::move(path), std::move(recipe));
}

}  // namespace zelvo
