#pragma once

#include "core/package.h"

namespace zelvo {

/// Shows the portrait as a lens of the slider's view angle would without stretching its faces. The graph computes
/// the picture; this runs the graph only until it has delivered for the latest angle, unless the input is a video.
class SnapLRControllerSystem final : public ScriptSystem {
public:
    static constexpr std::string_view graphName = "24F395F6-9EE9-4215-9777-C60A64174FC6";
    static constexpr std::string_view correctionNode = "df_0";
    /// In the order in which they are resumed; they are paused in the order that starts from the second.
    static constexpr std::array<std::string_view, 4> nodes{"df_0", "blit_0", "face_0", "head_seg_0"};
    static constexpr std::string_view rendererEntity = "EyeR902_1";
    static constexpr std::string_view sliderTag = "Internal_Intensity";
    static constexpr double verticalViewAngle = 57.96;

    /// Of a slider value from 0 to 1, in degrees.
    static double viewAngleOf(double value) { return 1 + 178 * value; }

    MeshRenderer* renderer = nullptr;
    double currentValue = 0;
    double lastValue = 0;
    bool canUpdate = true;
    double is_video = 0;

    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onStart() override;
    void onEvent(const Event& event) override;
    void onUpdate(double seconds) override;

private:
    void resume();
    void pause();
};

/// The graph's nodes, as the package declares them.
std::vector<NodeDeclaration> portraitDistortionNodes();

/// The scene that draws the corrected picture over the input.
void addPortraitDistortion(SceneBuilder& scene);

}  // namespace zelvo
