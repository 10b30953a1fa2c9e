#pragma once

#include <array>
#include <string>
#include <vector>

#include "brush/canvas/brush_canvas.h"
#include "core/package.h"

// What the pens have in common: their canvas, their parameter table, their tags and their trial.
namespace zelvo {

/// In the order in which they run, where several wait as flags.
inline constexpr std::array<std::string_view, 4> penCommandKeys{"brush_undo", "brush_redo", "brush_clear",
                                                                "canvas_reset"};

struct ColourChannel {
    const char* name;
    std::string_view highlightKey;
    std::string_view brushKey;
};

inline constexpr std::array<ColourChannel, 4> colourChannels{{
    {"Red", "colorR", "brush_color_r"},
    {"Green", "colorG", "brush_color_g"},
    {"Blue", "colorB", "brush_color_b"},
    {"Opacity", "colorA", "brush_color_a"},
}};

/// Attaches a layer, brush settings and a canvas, named `role` followed by "_layer", "_config" and "_brush".
BrushCanvas& attachCanvas(SceneEntity& entity, StrokeScriptFactory script, const std::string& role = {});

/// An entity with such a canvas, switched off, and the parameter table "_params": the keys of every pen, and `own`.
BrushCanvas& addPen(SceneBuilder& scene, std::string name, StrokeScriptFactory script, const ValueMap& own,
                    const std::string& role = {});

/// A camera that draws nothing itself, so that its target keeps what its listeners have drawn.
Camera& addCompositeCamera(SceneBuilder& scene, std::string name);

/// Canvas pixels per picture pixel: a half for a picture large enough not to show it.
double viewportScaleFor(Size picture);
Size scaledUp(Size picture, double scale);

/// Narrows the scene's events to touches and the app's own control changes.
void acceptPenEvents(EffectScene& scene);

/// What follows `prefix` and "#" in a tag; empty if the tag is of another form.
std::string_view penKeyOf(std::string_view tag, std::string_view prefix);

/// A clear of the layer's texture that leaves the canvas's history alone.
void recordLayerClear(CommandBuffer& commands, const BrushLayer& layer);

/// The table's "colorR" to "colorA".
glm::vec4 highlightColourOf(const ValueMap& table, glm::vec4 fallback = {});
/// Gives the brush the table's "brush_color_r" to "brush_color_a".
void applyBrushColour(const ValueMap& table, Material& brush);

/// Lists the controls of a pen.
class PenControls {
public:
    /// Empty, for tags that are plain keys.
    PenControls() = default;
    /// For tags that are a prefix, "#" and a key. Starts with the switch, size, hardness, mode and history.
    PenControls(const std::string& prefix, const std::string& pen);

    PenControls& strength(std::string_view key, std::string summary);
    PenControls& option(std::string_view key, std::string summary, double max = 1);
    PenControls& size();
    /// Undo, redo and clear.
    PenControls& history();
    /// "colorR" to "colorA".
    PenControls& highlight();
    PenControls& skipRender();
    /// "brush_color_r" to "brush_color_a".
    PenControls& brushColour(const std::string& of);
    PenControls& canvasReset();

    std::vector<Control> list;

private:
    std::string prefix_;
    Channel channel_ = Channel::Composer;
};

/// Scenario steps: a control change, and a stroke over the sample portrait's face at a height, by default from cheek
/// to cheek.
std::string setStep(const std::string& tag, double value);
std::string strokeSteps(double y = 0.42, double fromX = 0.38, double toX = 0.66);

}  // namespace zelvo
