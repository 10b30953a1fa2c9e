/*
 * Collects the pulls of the shown sources into one field, emptied for each recording, and warps
 * the camera's input onto its target.
 */
#include "reshape/warp_renderer.h"

namespace zelvo {

void WarpRenderer::record(CommandBuffer& commands, const Camera& camera) {
    field_.reset(camera.target->size());
    const auto gather = [&](const WarpSource& source) { source.addPulls(field_); };
    scene().forEachShown<WarpSource>(gather);
    // The adopted feature is not owned and has to outlive this renderer. Its state is read at each
    // recording, so switching it off takes effect in the next.
    if (adopted_ != nullptr && adopted_->enabled()) adopted_->scene().forEachShown<WarpSource>(gather);
    field_.record(commands, camera.inputTexture, camera.target);
}

void addWarp(SceneBuilder& scene, const PassOptions& options) {
    scene.camera("Warp", options).entity().attachComponent<WarpRenderer>();
}

void DistortionFeature::setKeyIntensity(std::string_view key, double value) {
    FeatureHandle::setKeyIntensity(key, value);
    scene().forEach<IntensityReader>([&](IntensityReader& reader) { reader.setIntensity(key, value); });
}

void DistortionFeature::drawAlso(const FeatureHandle& other) {
    scene().forEach<WarpRenderer>([&](WarpRenderer& renderer) { renderer.adopt(other); });
}

}  // namespace zelvo
