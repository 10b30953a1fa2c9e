#pragma once

#include <vector>

#include "core/package.h"
#include "reshape/warp_field.h"

namespace zelvo {

/// A component that deforms the picture while its entity is shown.
class WarpSource : public Component {
public:
    virtual void addPulls(WarpField& field) const = 0;
};

/// Draws all warp sources of its scene as one warp.
class WarpRenderer final : public Renderer {
public:
    /// Takes in the sources of another feature too while that is switched on, sparing the picture a second resampling.
    void adopt(const FeatureHandle& feature) { adopted_ = &feature; }

    void record(CommandBuffer& commands, const Camera& camera) override;

private:
    WarpField field_;
    const FeatureHandle* adopted_ = nullptr;
};

/// A camera with a WarpRenderer.
void addWarp(SceneBuilder& scene, const PassOptions& options = {});

/// A component that takes the named intensities of its feature.
class IntensityReader {
public:
    virtual ~IntensityReader() = default;
    /// An unknown key is ignored.
    virtual void setIntensity(std::string_view key, double value) = 0;
};

/// An older-generation feature that deforms the picture by named intensities.
class DistortionFeature final : public FeatureHandle {
public:
    using FeatureHandle::FeatureHandle;

    void setKeyIntensity(std::string_view key, double value) override;
    /// Lets this feature's warp draw the sources of another, which needs no warp of its own.
    void drawAlso(const FeatureHandle& other);
};

/// A distortion feature with one source and the warp that draws it.
template <class Source>
FeatureFactory distortionFeature(std::string path) {
    return feature<DistortionFeature>(std::move(path), [](SceneBuilder& scene) {
        scene.entity("distortion").attachComponent<Source>();
        addWarp(scene);
    });
}

}  // namespace zelvo
