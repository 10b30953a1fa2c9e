/*
 * Carries slider values into material properties. In combination one table, routes, serves two
 * ends: onEvent looks a tag up in it to find the pass, the property and the scaling, and the
 * defaults are read from the same rows, so a new row brings its own zero. Grain also needs
 * placeGrain, which sizes and shifts it. The script in splendor only runs a clock and hands its
 * time to one pass.
 */
#include "adjust/tone_panel.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"

namespace zelvo {
namespace combination {
namespace {

enum class Pass { ColourMap, Final };
// A one-sided value reaches the pass as it comes; a two-sided one goes through twoSided first.
enum class Sides { One, Two };

struct Route {
    std::string_view tag;
    Pass pass;
    std::string_view property;
    Sides sides;
};

// The count has to match the rows: with too few, the rest would be colour map routes with an empty
// tag and property.
constexpr std::array<Route, 15> routes{{
    {"brightness", Pass::ColourMap, "intensityBrightness", Sides::Two},
    {"contrast", Pass::ColourMap, "intensityContrast", Sides::Two},
    {"shadow", Pass::ColourMap, "intensityShadow", Sides::Two},
    {"highlight", Pass::ColourMap, "intensityHighlight", Sides::Two},
    {"temperature", Pass::ColourMap, "intensityTemperature", Sides::Two},
    {"tone", Pass::ColourMap, "intensityTone", Sides::Two},
    {"saturation", Pass::ColourMap, "intensitySaturation", Sides::Two},
    {"lightSensation", Pass::ColourMap, "intensityLightSensation", Sides::Two},
    {"fade", Pass::ColourMap, "intensityFade", Sides::One},
    {"exposure", Pass::ColourMap, "intensityExposure", Sides::Two},
    {"vibrance", Pass::ColourMap, "intensityVibrance", Sides::Two},
    {"sharp", Pass::Final, "intensitySharp", Sides::One},
    {"Internal_Structure", Pass::Final, "intensityStructure", Sides::Two},
    {"oilTexture", Pass::Final, "intensityTexture", Sides::One},
    {"grain", Pass::Final, "intensityGrain", Sides::One},
}};

constexpr double grainSpecksOnShortSide = 1200;
constexpr double tilesPerSpeck = 0.00195312;
/// The grain jumps only now and then while its slider moves; at every step it would boil.
constexpr int eventsPerGrainOffset = 6;

ValueMap defaultsOf(Pass pass) {
    ValueMap values;
    for (const Route& route : routes) {
        if (route.pass == pass) values.set(route.property, 0.0);
    }
    return values;
}

}  // namespace

ValueMap SeekModeScript::colourMapDefaults() {
    return defaultsOf(Pass::ColourMap);
}

ValueMap SeekModeScript::finalDefaults() {
    return defaultsOf(Pass::Final);
}

void SeekModeScript::onStart() {
    colourMap_ = materialOf("color_map");
    final_ = materialOf("final");
    if (!final_) return;
    const auto [width, height] = scene().input()->size();
    final_->setAll(
        {{"imageWidth", width}, {"imageHeight", height}, {"baseTexWidth", width}, {"baseTexHeight", height}});
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    const auto* route = std::ranges::find(routes, control->tag, &Route::tag);
    if (route == routes.end()) return;
    const MaterialPtr& material = route->pass == Pass::Final ? final_ : colourMap_;
    if (!material) return;

    material->set(route->property, route->sides == Sides::Two ? twoSided(control->value) : control->value);
    // The grain's route leads to the final pass, so final_ was tested above; placeGrain relies on
    // that.
    if (control->tag == "grain") placeGrain();
}

void SeekModeScript::placeGrain() {
    const Size size = scene().input()->size();
    // For 1920 x 1080 the long side gets 1200 / 1080 * 1920, about 2133 specks, as many per pixel
    // as the short side; u_max is then about 4.17 and v_max 2.34. An empty input gives 0 instead
    // of a division by zero.
    const double longSpecks = size.empty() ? 0 : grainSpecksOnShortSide / size.shortSide() * size.longSide();
    const bool upright = size.height >= size.width;
    final_->set("u_max", (upright ? grainSpecksOnShortSide : longSpecks) * tilesPerSpeck);
    final_->set("v_max", (upright ? longSpecks : grainSpecksOnShortSide) * tilesPerSpeck);

    // The count runs from 1 to 5 and then to 0, so the first five grain events keep the offset at
    // zero and the sixth draws one.
    grainCount_ = (grainCount_ + 1) % eventsPerGrainOffset;
    if (grainCount_ == 0) grainOffset_ = {host().random().uniform(), host().random().uniform()};
    final_->set("random_x1", grainOffset_.x);
    final_->set("random_y1", grainOffset_.y);
}

}  // namespace combination

namespace splendor {

void SeekModeScript::onStart() {
    material_ = materialOf("Pass0");
}

void SeekModeScript::onUpdate(double seconds) {
    clock_.curTime += seconds;
    seekToTime(clock_.elapsed());
}

void SeekModeScript::seekToTime(double time) {
    if (material_) material_->set("iTime", time);
}

}  // namespace splendor
}  // namespace zelvo
