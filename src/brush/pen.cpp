/*
 * Assembles the parts that pens share: an entity with a canvas and a parameter table, readers for
 * colours and tags, and builders for control lists and scenario steps. addPen fills the table
 * first and then hangs the canvas on the same entity, switched off until other code enables it.
 * PenControls writes tags as prefix, "#" and key, and penKeyOf takes them apart again, so the two
 * must keep to the same form.
 */
#include "brush/pen.h"

#include <array>
#include <cmath>

#include "brush/shaders.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zelvo {
namespace {

constexpr double viewportMinSize = 1000;
constexpr double largestBrushPixels = 1000;

// The pointer to member picks the set of keys, highlight or brush. Each component of the passed
// colour is the default for its channel, and the order of colourChannels must stay red, green,
// blue, opacity to match the indices 0 to 3.
glm::vec4 colourOf(const ValueMap& table, std::string_view ColourChannel::*key, glm::vec4 colour = {}) {
    for (int i = 0; i < 4; ++i) colour[i] = toFiniteFloat(table.real(colourChannels[i].*key, colour[i]));
    return colour;
}

}  // namespace

BrushCanvas& attachCanvas(SceneEntity& entity, StrokeScriptFactory script, const std::string& role) {
    // Coverage is blended with Max, so overlapping dabs keep the larger value and do not add up:
    // 0.4 over 0.7 stays 0.7. The second pass then composes from that.
    auto brush = std::make_shared<Material>(
        std::vector<MaterialPass>{{&shaders::strokeCoverage, Blend::Max}, {&shaders::strokeCompose}},
        ValueMap{{"hardness", 0.5}, {"brushMode", brush_mode::paint}, {"colorRGB", glm::vec3(1)}, {"colorA", 1.0}});
    auto& layer = entity.attachComponent<BrushLayer>();
    auto& settings = entity.attachComponent<BrushSettings>(std::move(brush));
    // The canvas is constructed from the layer and the settings, so both are attached before it.
    auto& canvas = entity.attachComponent<BrushCanvas>(layer, settings, std::move(script));
    layer.name = role + "_layer";
    settings.name = role + "_config";
    canvas.name = role + "_brush";
    return canvas;
}

BrushCanvas& addPen(SceneBuilder& scene, std::string name, StrokeScriptFactory script, const ValueMap& own,
                    const std::string& role) {
    KeyValueTable& table = scene.table(std::move(name), {{"brush_enable", false},
                                                         {"is_dirty", false},
                                                         {"SkipRender", 0.0},
                                                         {"brush_size", 60.0},
                                                         {"brush_hardness", 0.3},
                                                         {"brush_mode", brush_mode::paint}});
    for (const ColourChannel& channel : colourChannels) table.set(channel.highlightKey, 0.0);
    // Comes after the common keys, so that a pen's own value replaces a default with the same key.
    table.setAll(own);
    table.name = role + "_params";
    BrushCanvas& canvas = attachCanvas(table.entity(), std::move(script), role);
    canvas.enabled = false;
    return canvas;
}

Camera& addCompositeCamera(SceneBuilder& scene, std::string name) {
    // Uses the name before the next line moves it away.
    Camera& camera = scene.camera(name);
    camera.name = std::move(name);
    camera.inputTexture = nullptr;
    return camera;
}

double viewportScaleFor(Size picture) {
    constexpr double half = 0.5;
    // A short side of 2000 halves to 1000, which is not below the minimum, so the scale is 0.5. At
    // 1999 the half is 999.5 and the scale stays 1.
    return picture.shortSide() * half < viewportMinSize ? 1 : half;
}

Size scaledUp(Size picture, double scale) {
    // Rounds up and never goes below one pixel: 1081 at a scale of 0.5 gives 541, and 0 gives 1.
    const auto side = [&](int pixels) { return std::max(ceilToInt(pixels * scale), 1); };
    return {side(picture.width), side(picture.height)};
}

void acceptPenEvents(EffectScene& scene) {
    // Without this, kinds accepted earlier would stay accepted beside the three below.
    scene.scriptRunner().clearEventKinds();
    for (const EventKind kind : {EventKind::ApplicationParameter, EventKind::Manipulate, EventKind::Touch}) {
        scene.scriptRunner().acceptEventKind(kind);
    }
}

std::string_view penKeyOf(std::string_view tag, std::string_view prefix) {
    // The first test guards the second, since substr throws when the prefix is longer than the
    // tag. "Pen#brush_size" with the prefix "Pen" gives "brush_size"; "Pen" and "Pens#brush_size"
    // give nothing. The result points into the tag and must not outlive it.
    const bool matches = tag.starts_with(prefix) && tag.substr(prefix.size()).starts_with('#');
    return matches ? tag.substr(prefix.size() + 1) : std::string_view();
}

void recordLayerClear(CommandBuffer& commands, const BrushLayer& layer) {
    commands.setTarget(layer.outputTexture());
    commands.clear();
}

glm::vec4 highlightColourOf(const ValueMap& table, glm::vec4 fallback) {
    return colourOf(table, &ColourChannel::highlightKey, fallback);
}

void applyBrushColour(const ValueMap& table, Material& brush) {
    // The material's colorA is the opacity of the paint. It is not the table's key of the same
    // name, which belongs to the highlight.
    brush.set("colorRGB", glm::vec3(colourOf(table, &ColourChannel::brushKey)));
    brush.set("colorA", table.real("brush_color_a"));
}

PenControls::PenControls(const std::string& prefix, const std::string& pen)
    : prefix_(prefix + "#"), channel_(Channel::Application) {
    // The bare prefix, without "#", is the tag of the switch; the other controls are built on
    // prefix_.
    list.push_back(setting(prefix, "Above 0.5, touches paint with " + pen, {.channel = channel_}));
    size().option("brush_hardness", "Edge of the brush, from soft to hard").option("brush_mode", "0 paints, 1 erases");
    history();
}

PenControls& PenControls::strength(std::string_view key, std::string summary) {
    list.push_back(slider(prefix_ + std::string(key), std::move(summary), {.channel = channel_}));
    return *this;
}

PenControls& PenControls::option(std::string_view key, std::string summary, double max) {
    list.push_back(setting(prefix_ + std::string(key), std::move(summary), {.max = max, .channel = channel_}));
    return *this;
}

PenControls& PenControls::size() {
    return option("brush_size", "Diameter of the brush, in pixels of the picture", largestBrushPixels);
}

PenControls& PenControls::history() {
    return option("brush_undo", "Takes back the last stroke")
        .option("brush_redo", "Brings back the stroke that was last taken back")
        .option("brush_clear", "Empties the canvas and its history");
}

PenControls& PenControls::highlight() {
    for (const ColourChannel& channel : colourChannels) {
        option(channel.highlightKey, std::string(channel.name) + " of the highlight that shows the painted area");
    }
    return *this;
}

PenControls& PenControls::skipRender() {
    return option("SkipRender", "Above 0, shows the picture without the paint");
}

PenControls& PenControls::brushColour(const std::string& of) {
    // The parentheses are needed: the name is a plain char pointer, and a literal cannot be added
    // to it until one side is a std::string.
    for (const ColourChannel& channel : colourChannels) option(channel.brushKey, channel.name + (" of " + of));
    return *this;
}

PenControls& PenControls::canvasReset() {
    return option("canvas_reset", "Takes all paint away, as one stroke that can be undone");
}

std::string setStep(const std::string& tag, double value) {
    return R"({"set": [")" + tag + R"(", )" + fixedText(value, 3) + "]}";
}

// Gives three steps without enclosing brackets, so that callers can put them after setStep with a
// comma. Both touches share the height, and therefore the same closing text.
std::string strokeSteps(double y, double fromX, double toX) {
    const std::string end = ", " + fixedText(y, 3) + "]}";
    return R"({"touch": [0, )" + fixedText(fromX, 3) + end + R"(, {"touch": [2, )" + fixedText(toX, 3) + end +
           R"(, {"settle": true})";
}

}  // namespace zelvo
