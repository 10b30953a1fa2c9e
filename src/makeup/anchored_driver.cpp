/*
 * Turns the face points of the frame bundle into uniforms of one makeup layer whenever a control
 * changes. Each change first rereads the anchors and then sends them all, whichever control it
 * was; the intensity follows only for the layer's own tag. The places outlast the call, so a
 * change without a face sends the last known ones again.
 */
#include "makeup/anchored_driver.h"

#include "core/face/face_keys.h"
#include "makeup/makeup_feature.h"
#include "makeup/makeup_package.h"

namespace zelvo::makeup {
namespace {

constexpr int maxFacesRead = 5;

}  // namespace

HandlerResult AnchoredDriver::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    MakeupFeature* feature = findMakeupFeature(context, Complaint::Print);
    if (feature == nullptr) return false;
    readAnchors(context.services());
    const std::string material = materialNameOf(key_);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        feature->setLayerUniform(material, layer_.anchors[i].xUniform, places_[i].x);
        feature->setLayerUniform(material, layer_.anchors[i].yUniform, places_[i].y);
    }
    if (tag == layer_.control.tag) feature->setKeyIntensity(key_, layer_.intensityOf(value));
    return {};
}

// Each face overwrites the places of the one before, so the last one read wins. The first face
// without points ends the search, even if later indices had some.
void AnchoredDriver::readAnchors(const HostServices& services) {
    const Size size = services.hostInputSize();
    // The points are divided by the input size, so an empty one skips the loop and keeps the old
    // places.
    for (int face = 0; face < maxFacesRead && !size.empty(); ++face) {
        const BundlePoints points = facePointsIn(services.frameBundle(), face);
        if (!points) return;
        for (std::size_t i = 0; i < places_.size(); ++i) {
            places_[i] = layer_.anchors[i].sumOf([&](std::size_t point) { return points[point] / size.vec(); });
        }
    }
}

Package anchoredPackage(std::string name, std::string summary, const std::string& key, const LayerControl& layer) {
    return makeupPackage({
        .name = std::move(name),
        .summary = std::move(summary),
        .controls = {layer.control},
        .features = {makeupFeature({{key, layer.look}})},
        .handlers = handlers<AnchoredDriver>(key, layer),
    });
}

}  // namespace zelvo::makeup
