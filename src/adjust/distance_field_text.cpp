/*
 * Turns a UTF-8 text into placed characters and draws each as a quad with a distance field, first
 * as shadows and then as the text itself. typeset decodes and lays out the text only when it or
 * the direction has changed, filling characters, glyphs_ and blocks_ with matching indices. Other
 * code may then move, turn, scale or colour the characters, and record reads them afresh for each
 * drawing. A new layout discards such changes.
 */
#include "adjust/distance_field_text.h"

#include <bit>

#include "adjust/shaders.h"
#include "core/host/host_services.h"
#include "core/scene/entity.h"

namespace zelvo {
namespace {

// In ems.
constexpr float lineHeight = 1.25F;
constexpr float verticalAdvance = 1.05F;
// The height in a cell that a character turns and scales about.
constexpr float middleAboveBaseline = 0.35F;

// As fractions of the picture's shorter side, and of each side.
constexpr float maxEm = 0.16F;
constexpr float maxFill = 0.92F;
/// In text units. Further out, a character would shrink all the others to nothing.
constexpr float maxDistance = 1e6F;

/// What is not UTF-8 becomes the replacement character, byte by byte.
std::u32string decodeUtf8(std::string_view text, std::size_t maxLength) {
    std::u32string codes;
    while (!text.empty() && codes.size() < maxLength) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        // Masks off the length marker. For the bytes C3 A9 the length is 2, the lead leaves 3, and
        // the next byte makes it 3 * 64 + 0x29 = 0xE9.
        char32_t code = lead & (0xFFU >> (length + 1));
        std::size_t read = 1;
        for (; read < std::min(length, text.size()) && (text[read] & 0xC0) == 0x80; ++read) {
            code = code << 6U | (static_cast<unsigned char>(text[read]) & 0x3FU);
        }
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (code != '\r') codes.push_back(sound ? code : U'\uFFFD');
        text.remove_prefix(sound ? read : 1);
    }
    return codes;
}

}  // namespace

DistanceFieldText::DistanceFieldText() : shadow_(makeMaterial(shaders::glyph, {{"shadow", 1}}, Blend::Mix)) {
    material = makeMaterial(shaders::glyph, {}, Blend::Mix);
}

bool DistanceFieldText::typeset() {
    const auto* plain = entity().firstComponent<PlainText>();
    Font* font = host().font();
    // Without a font nothing is remembered, so a later call tries the same text again.
    if (plain == nullptr || font == nullptr || (plain->richText == laidOutText_ && vertical == laidOutVertical_))
        return false;
    laidOutText_ = plain->richText;
    laidOutVertical_ = vertical;
    layOut(decodeUtf8(laidOutText_, maxCharacters), *font);
    return true;
}

void DistanceFieldText::layOut(const std::u32string& codes, Font& font) {
    characters.assign(codes.size(), {});
    glyphs_.assign(codes.size(), {});
    blocks_.assign(codes.size(), nullptr);
    // First along the line and across the lines, in ems; each line is centred when it ends.
    const auto lines = static_cast<float>(std::ranges::count(codes, U'\n') + 1);
    // The lines are centred about 0: three of them lie at 1.25, 0 and -1.25.
    glm::vec2 pen(0, (lines - 1) * lineHeight / 2);
    float longest = 0;
    for (std::size_t i = 0, lineStart = 0; i < codes.size(); ++i) {
        if (codes[i] != '\n') glyphs_[i] = font.glyph(codes[i] == '\t' ? U' ' : codes[i]);
        if (glyphs_[i].field) blocks_[i] = makePropertyBlock({{"field", glyphs_[i].field}});
        if (!vertical && i > lineStart) pen.x += font.kerning(codes[i - 1], codes[i]);
        const float advance = vertical && codes[i] != '\n' ? verticalAdvance : glyphs_[i].advance;
        characters[i] = {codes[i], {pen.x + advance / 2, pen.y, 0}};
        pen.x += advance;
        // A line ends at a newline or at the last character; until then its width, and so its
        // shift, is unknown.
        if (codes[i] != '\n' && i + 1 < codes.size()) continue;

        for (; lineStart <= i; ++lineStart) characters[lineStart].position.x -= pen.x / 2;
        longest = std::max(longest, pen.x);
        pen = {0, pen.y - lineHeight};
    }

    for (Character& character : characters) {
        glm::vec3& at = character.position;
        // A quarter turn makes the way along a line run downwards and puts the first line
        // rightmost.
        at = unitsPerEm * (vertical ? glm::vec3(at.y, -at.x, 0) : at);
    }
    const glm::vec2 size =
        unitsPerEm * (vertical ? glm::vec2(lines * lineHeight, longest) : glm::vec2(longest, lines * lineHeight));
    rect_ = {-size.x / 2, -size.y / 2, size.x, size.y};
}

// The glyph's corners are measured from the pen on the baseline, so the centre is first taken
// relative to the middle of the cell. Rotation and scale then act about that middle. The last
// column has w = 1, which record uses to tell a placed character from a skipped one.
glm::mat4 DistanceFieldText::placeOf(std::size_t index) const {
    const Character& character = characters[index];
    const Glyph& glyph = glyphs_[index];
    const float angle = glm::radians(character.rotation.z);
    const glm::vec2 across = unitsPerEm * character.scale.x * glm::vec2(std::cos(angle), std::sin(angle));
    const glm::vec2 up = unitsPerEm * character.scale.y * glm::vec2(-std::sin(angle), std::cos(angle));
    const glm::vec2 centre = (glyph.low + glyph.high) / 2.0F - glm::vec2(glyph.advance / 2, middleAboveBaseline);
    const glm::vec2 half = (glyph.high - glyph.low) / 2.0F;
    return {glm::vec4(half.x * across, 0, 0), glm::vec4(half.y * up, 0, 0), glm::vec4(0),
            glm::vec4(glm::vec2(character.position) + centre.x * across + centre.y * up, 0, 1)};
}

void DistanceFieldText::record(CommandBuffer& commands, const Camera& camera) {
    // The characters are public, so their number may no longer match the glyphs; then nothing is
    // drawn.
    if (!material || characters.size() != glyphs_.size()) return;
    places_.assign(characters.size(), glm::mat4(0));
    glm::vec2 low(maxDistance);
    glm::vec2 high(-maxDistance);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const glm::mat4 place = placeOf(i);
        const glm::vec2 centre(place[3]);
        // Half the size of the upright box around the turned quad: half sides of 10 and 20, turned
        // by 90 degrees, reach 20 across and 10 up.
        const glm::vec2 reach = glm::abs(place[0]) + glm::abs(place[1]);
        // The comparison is negated so that a position or scale that is not a number is skipped
        // too, before it can spoil the bounds.
        if (!blocks_[i] || !(glm::length(centre) + glm::length(reach) < maxDistance)) continue;
        places_[i] = place;
        low = glm::min(low, centre - reach);
        high = glm::max(high, centre + reach);
    }
    // With nothing placed, low still exceeds high. Returning here also keeps the division below
    // from meeting a width or height of zero.
    if (!(low.x < high.x && low.y < high.y)) return;

    const Size picture = camera.target->size();
    const glm::vec2 fit = maxFill * picture.vec() / (high - low);
    // The tightest limit wins. For bounds of 480 by 60 units in a picture of 1000 by 500, an em
    // may take 80 pixels, which gives 1.67 pixels per unit, below the 1.92 and 7.67 that would
    // fill the sides.
    const float pixelsPerUnit = std::min({maxEm * static_cast<float>(picture.shortSide()) / unitsPerEm, fit.x, fit.y});
    const glm::mat4 toDevice =
        glm::translate(glm::scale(glm::mat4(1), {2 * pixelsPerUnit / picture.vec(), 1}), {-(low + high) / 2.0F, 0});
    // All shadows first, or they would fall on the characters before them.
    for (const MaterialPtr& layer : {shadow_, material}) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (places_[i][3].w == 0) continue;
            // The field has one spread for both directions, so uneven scales are averaged: 4 and 1
            // count as 2. A mirrored character has a negative scale, hence the absolute value.
            const float scale = std::sqrt(std::abs(characters[i].scale.x * characters[i].scale.y));
            blocks_[i]->set("colour", characters[i].colour);
            blocks_[i]->set("spreadPixels", Font::spread * unitsPerEm * pixelsPerUnit * scale);
            commands.drawMesh(quad_, toDevice * places_[i], layer, 0, 0, blocks_[i]);
        }
    }
}

// The lists keep the order of characters and include newlines and characters that are not drawn,
// so an index means the same in each of them.
void DistanceFieldText::describe(ValueMap& state) const {
    const auto each = [&](auto member) {
        ValueList list;
        for (const Character& character : characters) list.emplace_back(character.*member);
        return list;
    };
    state.setAll({
        {"@text", laidOutText_},
        {"@rect", glm::vec4(rect_.x, rect_.y, rect_.width, rect_.height)},
        {"@positions", each(&Character::position)},
        {"@rotations", each(&Character::rotation)},
        {"@scales", each(&Character::scale)},
        {"@colors", each(&Character::colour)},
    });
}

}  // namespace zelvo
