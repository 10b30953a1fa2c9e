/*
 * Turns time and the panel's controls into the values of two effects' materials.
 * TimedEffect::onEvent takes the speed and the clip's length, and each effect's own handler calls
 * it before reading its extra control. On an update the clock is wrapped and handed to seekToTime,
 * which applies the speed and writes to the materials.
 */
#include "adjust/timed_effects.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr double stillLoopSeconds = 3;
constexpr double clearingSeconds = 2;

/// From 0 to just below the length, also for a negative time.
double looped(double time, double length) {
    // fmod keeps the sign of the time: -1 over 3 leaves -1, which becomes 2.
    const double rest = std::fmod(time, length);
    return !std::isfinite(rest) ? 0 : rest < 0 ? rest + length : rest;
}

}  // namespace

void TimedEffect::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == "Internal_Speed") EASpeed = remap(control->value, 0.5, 2);
    // Zero would break the division in dynamic_open's onUpdate, so such a value leaves the last
    // length in place.
    if (control->tag == "video_time" && control->value > 0) videoTime = control->value;
}

std::vector<Control> TimedEffect::controls() {
    return {setting("Internal_Speed", "From half to twice the speed"),
            setting("video_time", "The clip's length in seconds; 3 at first", {.max = 3600})};
}

namespace dynamic_color {

void SeekModeScript::onEvent(const Event& event) {
    TimedEffect::onEvent(event);
    if (const auto control = event.control(); control && control->tag == "is_video") isVideo = control->value != 0;
}

void SeekModeScript::onUpdate(double seconds) {
    clock_.curTime = looped(clock_.curTime + seconds, isVideo ? videoTime : stillLoopSeconds);
    seekToTime(clock_.curTime);
}

void SeekModeScript::seekToTime(double time) {
    if (!material_) return;
    material_->set("elapsedTime", time * EASpeed);
    material_->set("baseTexWidth", host().inputPixelWidth());
    material_->set("baseTexHeight", host().inputPixelHeight());
}

}  // namespace dynamic_color

namespace dynamic_open {

void SeekModeScript::onEvent(const Event& event) {
    TimedEffect::onEvent(event);
    const auto control = event.control();
    if (control && control->tag == "Internal_Intensity") effects_adjust_blur = 4 * control->value;
}

void SeekModeScript::onUpdate(double seconds) {
    // Only an editor build steps the clock here; in other builds advance() does, so no second
    // counts twice.
    if (host().isEditorBuild()) clock_.curTime += seconds;
    seekToTime(looped(clock_.curTime * clock_.endTime / videoTime, videoTime));
}

void SeekModeScript::advance(double seconds) {
    if (!host().isEditorBuild() && !properties.has("curTime")) clock_.curTime += seconds;
}

void SeekModeScript::seekToTime(double time) {
    // At speed 1 and one second in, cleared is 0.5 and the blur stands at half its start. At half
    // speed clearing takes four seconds, so a clip of three loops back with a quarter left.
    const double cleared = std::clamp(time * EASpeed / clearingSeconds, 0.0, 1.0);
    for (const MaterialPtr& material : materials_) {
        if (!material) continue;
        material->set("inputWidth", host().inputPixelWidth());
        material->set("inputHeight", host().inputPixelHeight());
        material->set("blurSize", (1 - cleared) * 2 * effects_adjust_blur);
    }
}

}  // namespace dynamic_open
}  // namespace zelvo
