#pragma once

#include "core/package.h"

namespace zelvo {

/// What the two effects that run with time share: their speed and the clip's length.
class TimedEffect : public ScriptComponent {
public:
    TimedEffect() { clock_.exposeIn(fields); }

    void onEvent(const Event& event) override;
    static std::vector<Control> controls();

protected:
    Clock clock_;
    double EASpeed = 1;
    /// In seconds, and always above 0.
    double videoTime = 3;
};

namespace dynamic_color {

/// Feeds the pass of its own entity a time that loops over three seconds, or over a video's length.
class SeekModeScript final : public TimedEffect {
public:
    void onStart() override { material_ = ownMaterial(); }
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;
    void seekToTime(double time);

private:
    MaterialPtr material_;
    bool isVideo = false;
};

}  // namespace dynamic_color

namespace dynamic_open {

/// Lets the blur of "Pass0" and of its own entity fall to nothing.
class SeekModeScript final : public TimedEffect {
public:
    void onStart() override { materials_ = {materialOf("Pass0"), ownMaterial()}; }
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;
    void seekToTime(double time);

    /// The clock is the app's to set. Until it does, the host runs it.
    void advance(double seconds) override;

private:
    std::array<MaterialPtr, 2> materials_;
    double effects_adjust_blur = 1;
};

}  // namespace dynamic_open
}  // namespace zelvo
