#pragma once

#include <string>
#include <vector>

#include "core/host/font.h"
#include "core/scene/renderer.h"

namespace zelvo {

/// A text in UTF-8, before it is laid out.
class PlainText final : public Component {
public:
    std::string richText;
};

/// Lays out and draws the PlainText of its entity. Lengths are in text units, with the origin in the middle of the
/// text and y up. Wherever the characters have been moved, the whole is scaled and centred to fit the picture.
class DistanceFieldText final : public Renderer {
public:
    static constexpr float unitsPerEm = 48;
    static constexpr std::size_t maxCharacters = 2000;

    struct Character {
        char32_t code = 0;
        /// Of the middle of its cell.
        glm::vec3 position{0};
        /// In degrees; z turns it anticlockwise.
        glm::vec3 rotation{0};
        glm::vec3 scale{1};
        glm::vec4 colour{1};
    };

    DistanceFieldText();

    /// In columns from right to left.
    bool vertical = false;
    std::vector<Character> characters;

    /// The corner with the lowest coordinates, and the size, of the text as it was laid out.
    [[nodiscard]] const Box& rect() const { return rect_; }
    /// Lays the text out if it or the direction has changed, and returns whether it did.
    bool typeset();

    void record(CommandBuffer& commands, const Camera& camera) override;
    void describe(ValueMap& state) const override;

private:
    void layOut(const std::u32string& codes, Font& font);
    /// From the full-screen quad to the character's field in text units.
    [[nodiscard]] glm::mat4 placeOf(std::size_t index) const;

    std::string laidOutText_;
    bool laidOutVertical_ = false;
    Box rect_;
    /// By character.
    std::vector<Glyph> glyphs_;
    std::vector<PropertyBlockPtr> blocks_;
    std::vector<glm::mat4> places_;
    MaterialPtr shadow_;
    MeshPtr quad_ = makeFullScreenQuad();
};

}  // namespace zelvo
