/*
 * Lists the blend modes in the order of the shader's numbers and looks a number up by name. A
 * name's position is its number, so inserting or moving one here without changing the shader would
 * select wrong modes.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zelvo {

/// By the number that shaders/lib/blend.glsl takes.
inline constexpr std::array<std::string_view, 28> blendModeNames{
    "Normal",     "Add",        "Multiply",    "Difference", "Overlay",      "Darken",      "Lighten",
    "SoftLight",  "HardLight",  "Hue",         "Saturation", "Color",        "Screen",      "ColorBurn",
    "LinearBurn", "ColorDodge", "LinearDodge", "VividLight", "LinearLight",  "PinLight",    "HardMix",
    "Exclusion",  "Subtract",   "Divide",      "Luminosity", "LighterColor", "DarkerColor", "Dissolve",
};

/// The position of a name in a list of options. Case matters.
constexpr std::optional<int> indexOfName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An unknown name gives nothing rather than a default: "Screen" is 12, but "screen" has no
    // index.
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

constexpr std::optional<int> blendModeIndex(std::string_view name) {
    return indexOfName(blendModeNames, name);
}

}  // namespace zelvo
