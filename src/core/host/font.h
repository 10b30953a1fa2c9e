#pragma once

#include "core/value.h"

namespace zelvo {

/// Lengths are in ems, and y points up from the baseline.
struct Glyph {
    /// The distance to the outline, which is at 128 and has the higher values inside. Null for a blank.
    TexturePtr field;
    /// The corners of the field, from where the pen stands.
    glm::vec2 low{0};
    glm::vec2 high{0};
    float advance = 0;
};

class Font {
public:
    /// How far from an outline its field reaches, in ems.
    static constexpr float spread = 0.08F;

    virtual ~Font() = default;

    /// Never fails: a character that the font lacks gets its replacement box.
    virtual Glyph glyph(char32_t code) = 0;
    /// What to add to the advance between two characters.
    virtual float kerning(char32_t left, char32_t right) = 0;
};

}  // namespace zelvo
