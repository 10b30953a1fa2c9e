/*
 * Turns slider values into colour shifts and writes them to the material of the script's own
 * entity. store lets Color_Mode pick the colour and puts a Hue, Saturation or Brightness value
 * into that colour's vector, so the mode has to arrive before its sliders. The other colours keep
 * their shifts.
 */
#include "adjust/hsl.h"

#include "core/numbers.h"

namespace zelvo::hsl {
namespace {

struct Limits {
    std::string_view property;
    double h_min, h_max, s_min, s_max, b_min, b_max;
};

constexpr std::array<Limits, SeekModeScript::modeCount> hsl_param_limit{{
    {"hsl_param_0", -15, 15, -100, 50, -30, 30},   // Red
    {"hsl_param_1", -5, 5, -100, 50, -30, 30},     // Orange
    {"hsl_param_2", -20, 20, -100, 50, -30, 30},   // Yellow
    {"hsl_param_3", -30, 30, -100, 50, -30, 30},   // Green
    {"hsl_param_4", -20, 20, -100, 50, -30, 30},   // Blue
    {"hsl_param_5", -20, 20, -100, 50, -30, 30},   // Purple
    {"hsl_param_6", -0.2, 0.3, -30, 30, -30, 30},  // Skin
}};

/// From `min` at 0 through no shift at 0.5 to `max` at 1, each side on its own line.
float scaled(double value, double min, double max) {
    // With limits of -100 and 50, a value of 0.25 has side -0.5 and gives -50, while 0.75 gives
    // 25.
    const double side = twoSided(value);
    return toFiniteFloat(side < 0 ? -side * min : side * max);
}

}  // namespace

void SeekModeScript::onStart() {
    material_ = ownMaterial();
}

void SeekModeScript::onEvent(const Event& event) {
    if (const auto control = event.control()) store(*control);
    if (!material_) return;
    // All seven go out at each event, so nothing has to track which one changed.
    for (std::size_t i = 0; i < hsl_param.size(); ++i) material_->set(hsl_param_limit[i].property, hsl_param[i]);
}

void SeekModeScript::store(const ControlChange& control) {
    if (control.tag == "Color_Mode") {
        const int mode = floorToInt(control.value);
        // Modes count from 1, so 3.9 picks the third colour, and 0 or 8 falls back to the first.
        // The index below therefore stays in range.
        currrent_mode = mode >= 1 && mode <= modeCount ? mode : 1;
    }
    const auto index = static_cast<std::size_t>(currrent_mode - 1);
    const Limits& limits = hsl_param_limit[index];
    glm::vec3& shift = hsl_param[index];
    if (control.tag == "Hue") shift.x = scaled(control.value, limits.h_min, limits.h_max);
    if (control.tag == "Saturation") shift.y = scaled(control.value, limits.s_min, limits.s_max);
    if (control.tag == "Brightness") shift.z = scaled(control.value, limits.b_min, limits.b_max);
}

}  // namespace zelvo::hsl
