#pragma once

#include <array>

#include "core/package.h"
#include "reshape/grid_warp.h"
#include "reshape/warp_renderer.h"

namespace zelvo::manual_reshape {

/// By reshape type.
inline constexpr std::array<std::string_view, 3> sliderTags{"ManualReshape_Stretch", "ManualReshape_Slim",
                                                            "ManualReshape_Expand"};

/// Feeds the GridWarpRenderer of its entity with the mode, the strength and the region that the app sends in pixels of
/// the canvas.
class ReshapableGrid final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

    /// The keys of the region, with what each means.
    static std::vector<Control> regionControls();

private:
    void updateSizes();
    void quadReshape();
    bool stretchReshape();
    [[nodiscard]] glm::dvec2 toImage(double x, double y) const;

    GridWarpRenderer* renderer_ = nullptr;
    double reshapeType = -1;
    std::array<double, sliderTags.size()> intensity{};
    Size canvas_;
    glm::dvec2 image_{0};
    /// By key, in canvas pixels.
    ValueMap region_;

    bool imageRectUpdated = false;
    bool intensityUpdated = false;
    bool domainUpdated = true;
};

/// The older generation: scales the sliders onto the intensities of its feature.
class Handlers final : public HostEventHandlers {
public:
    static constexpr std::string_view featurePath = "ManualReshape/";

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
};

/// The older feature's scene: all three tools at once, on a fixed region in the middle.
void buildFixedRegion(SceneBuilder& scene);

}  // namespace zelvo::manual_reshape
