/*
 * Draws the picture through a single look pass whose intensity starts at 0. The feature takes its
 * path from SimpleFilterHandlers, which also supplies the package's handlers, so both sides agree
 * on where the feature lives.
 */
#include "adjust/shaders.h"
#include "adjust/simple_filter.h"
#include "core/package.h"
#include "core/passes.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    addLook(scene, "look", shaders::lookSimple, {{"intensity", 0.0}});
}

}  // namespace

Package filter_simple() {
    return {
        .name = "filter_simple",
        .summary = "Light and airy filter with cool, soft shadows",
        .controls = {slider("Internal_Filter", "Strength of the filter")},
        .features = {feature<FilterFeature>(std::string(SimpleFilterHandlers::featurePath), buildScene)},
        .handlers = handlers<SimpleFilterHandlers>(),
    };
}

}  // namespace zelvo::packages
