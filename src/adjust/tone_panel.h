#pragma once

#include "core/scene/script.h"

namespace zelvo {
namespace combination {

/// Routes the panel's fifteen controls to its passes "color_map" and "final".
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override;
    void onEvent(const Event& event) override;

    /// The scene's values for the two passes: every control at rest.
    static ValueMap colourMapDefaults();
    static ValueMap finalDefaults();

private:
    void placeGrain();

    MaterialPtr colourMap_;
    MaterialPtr final_;
    int grainCount_ = 0;
    glm::dvec2 grainOffset_{0};
};

}  // namespace combination

namespace splendor {

/// Gives the brilliance pass its time, which runs on past `endTime`.
class SeekModeScript final : public ScriptComponent {
public:
    SeekModeScript() { clock_.exposeIn(fields); }

    void onStart() override;
    void onUpdate(double seconds) override;
    void seekToTime(double time);

private:
    Clock clock_{.endTime = 10};
    MaterialPtr material_;
};

}  // namespace splendor
}  // namespace zelvo
