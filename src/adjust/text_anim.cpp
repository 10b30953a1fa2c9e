/*
 * Lays out text in two steps: the characters are bent onto an arc, then single ones are moved,
 * turned, scaled and coloured from lists. Setting a property does not change the layout; seek
 * does, starting from a cached copy of the straight text. The driver passes on the host's text,
 * parameters and controls, and seeks last in each update so that the frame shows them. If the
 * entity has no distance field text yet, the animation must start before the driver, since it
 * attaches the one that the driver looks for.
 */
#include "adjust/text_anim.h"

#include <array>
#include <charconv>

#include "adjust/bezier_arc.h"
#include "core/json.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

using Character = DistanceFieldText::Character;
using Entry = TextAnimParams::Entry;

constexpr std::string_view paramsKey = "anim_params";
// At an offset of 1 the arc's control point moves by 0.4 of the text's length.
constexpr double offsetScale = 0.4;
/// Below this the arc is too straight for its length to be computed.
constexpr double minBend = 0.01;
constexpr double pi = 3.1415926;

Entry entryOf(const Json& json) {
    const auto list = [&](std::string_view key) { return json[key].reals().value_or(std::vector<float>()); };
    const auto translate = list("translate");
    const auto scale = list("scale");
    const auto color = list("color");
    const auto rotation = json["rotation"].number();
    // An incomplete entry becomes an empty one rather than vanishing, so the entries after it keep
    // their places.
    if (translate.size() < 2 || scale.size() < 2 || color.size() < 4 || !rotation) return {};
    return {{translate[0], translate[1]},
            static_cast<float>(*rotation),
            {scale[0], scale[1]},
            glm::vec4(color[0], color[1], color[2], color[3])};
}

std::vector<Entry> entriesOf(const Json& list) {
    std::vector<Entry> entries;
    if (list.isArray()) std::ranges::transform(list.items(), std::back_inserter(entries), entryOf);
    return entries;
}

std::optional<double> numberIn(const Value& value) {
    const std::string_view text = value.text();
    if (text.empty()) return value.number();
    const auto json = Json::parse(text);
    return json ? json->number() : std::nullopt;
}

/// Along x. For vertical text the caller swaps the axes.
struct Bent {
    glm::dvec2 position;
    glm::dvec2 tangent;
};

// A character at a given share of the straight line goes to the same share of the arc's length,
// which keeps the spacing even. With start -2, length 4, intensity 0.5 and offset 0, the control
// point lies 2 above the baseline and the arc's middle 1 above; the shift of 0.5 then leaves the
// middle 0.5 above and the ends 0.5 below.
Bent bend(glm::dvec2 at, double start, double length, double intensity, double offset) {
    const Bezier arc({start, at.y}, {length * offset, at.y + length * intensity}, {start + length, at.y});
    const double share = (at.x - start) / length;
    const double t = arc.InvertL(share, arc.L(1) * share);
    // Shifted so that its middle and its ends lie equally far from the baseline.
    return {arc.point(t) - glm::dvec2(0, (arc.point(0.5).y - at.y) / 2), arc.tangent(t)};
}

void apply(const Entry& entry, Character& character) {
    if (!entry.color) return;
    character.position = {toFiniteFloats(glm::dvec2(character.position) + glm::dvec2(entry.translate)),
                          character.position.z};
    character.rotation.z += entry.rotation;
    character.scale *= glm::vec3(entry.scale, 1);
    character.colour = *entry.color;
}

}  // namespace

TextAnimParams TextAnimParams::parse(std::string_view json) {
    const Json root = Json::parse(json).value_or(Json());
    const Json& transforms = root["trsc"];
    return {root["curve"]["intensity"].number().value_or(0), root["curve"]["offset"].number().value_or(0),
            entriesOf(transforms["desc_begin"]), entriesOf(transforms["desc_end"]), entriesOf(transforms["desc_loop"])};
}

void TextAnim::onStart() {
    if (entity().firstComponent<PlainText>() == nullptr) return logMissing(entity().name);
    text_ = entity().firstComponent<DistanceFieldText>();
    if (text_ == nullptr) text_ = &entity().attachComponent<DistanceFieldText>();
    materials_ = text_->material;
    seek(0);
}

void TextAnim::onSetProperty(std::string_view key, const Value& value) {
    if (key == paramsKey) params_ = TextAnimParams::parse(value.text());
    if (key != "curveAngle" && key != "offsetOnCurve") return;
    // A value that is no number clears the override, and curve() falls back to the parsed
    // parameter.
    const auto number = (key == "curveAngle" ? curveAngle : offsetOnCurve) = numberIn(value);
    if (!number) return;
    std::array<char, 32> digits{};
    // Leaving out the last element keeps a zero there, which ends the string for the log.
    std::to_chars(digits.data(), digits.data() + digits.size() - 1, *number);
    host().log(LogLevel::Error, std::string(key) + digits.data(), "curveScriptLog");
}

void TextAnim::seek(double /*time*/) {
    if (text_ == nullptr) return;
    text_->material = materials_;
    if (text_->typeset()) cached_chars = text_->characters;
    // Without this reset each seek would bend and move the characters further. The arc comes first
    // because it replaces the rotation, to which the entries add.
    text_->characters = cached_chars;
    curve();
    trsc();
}

void TextAnim::clear() {
    if (text_ != nullptr) text_->material = nullptr;
}

void TextAnim::curve() {
    const double intensity = std::clamp(curveAngle.value_or(params_.intensity), -1.0, 1.0);
    const double offset = offsetOnCurve.value_or(params_.offset) * offsetScale;
    const Box& rect = text_->rect();
    const bool vertical = text_->vertical;
    const double length = vertical ? rect.height : rect.width;
    if (std::abs(intensity) < minBend || length == 0) return;

    const auto swapped = [vertical](glm::dvec2 point) { return vertical ? glm::dvec2(point.y, point.x) : point; };
    for (Character& character : text_->characters) {
        const Bent bent = bend(swapped(character.position), vertical ? rect.y : rect.x, length, intensity, offset);
        const glm::dvec2 tangent = swapped(bent.tangent);
        double angle = std::atan(tangent.y / tangent.x);
        // Swapping gives tangents near the vertical, where the arctangent jumps between 90 and -90
        // degrees. Adding half a turn closes the gap: -84 becomes 96, and 6 once the 90 are taken
        // off.
        if (vertical && angle < 0) angle += pi;
        // The sum is not finite if one of its parts is not; such a character keeps its straight
        // place.
        if (!std::isfinite(bent.position.x + bent.position.y + angle)) continue;
        character.position = {toFiniteFloats(swapped(bent.position)), character.position.z};
        character.rotation = {0, 0, angle * 180 / pi - (vertical ? 90 : 0)};
    }
}

void TextAnim::trsc() {
    std::vector<Character>& characters = text_->characters;
    const auto count =
        static_cast<std::size_t>(std::ssize(characters) - std::ranges::count(characters, U'\n', &Character::code));
    const std::size_t begins = std::min(params_.desc_begin.size(), count);
    std::size_t turn = 0;
    for (Character& character : characters) {
        if (character.code == '\n') continue;
        // Cannot wrap below zero, since turn and count both leave out line breaks. With 6
        // characters, 2 begin entries, 1 end entry and 2 loop entries, turns 2, 3 and 4 take loop
        // entries 0, 1 and 0, and turn 5 takes end entry 0.
        const std::size_t fromEnd = count - 1 - turn;
        if (turn < begins) {
            apply(params_.desc_begin[turn], character);
        } else if (fromEnd < params_.desc_end.size()) {
            apply(params_.desc_end[fromEnd], character);
        } else if (!params_.desc_loop.empty()) {
            apply(params_.desc_loop[(turn - begins) % params_.desc_loop.size()], character);
        }
        ++turn;
    }
}

void TextAnimDriver::onStart() {
    plain_ = entity().firstComponent<PlainText>();
    text_ = entity().firstComponent<DistanceFieldText>();
    // Set only if both texts exist, so the later checks of animation_ cover all three pointers.
    if (plain_ != nullptr && text_ != nullptr) animation_ = entity().firstComponent<TextAnim>();
    if (animation_ == nullptr) logMissing(entity().name);
}

void TextAnimDriver::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || animation_ == nullptr) return;
    if (control->tag == "vertical") text_->vertical = switchedOn(control->value);
    if (control->tag == "curveAngle" || control->tag == "offsetOnCurve")
        animation_->onSetProperty(control->tag, control->value);
}

void TextAnimDriver::onUpdate(double /*seconds*/) {
    if (animation_ == nullptr) return;
    if (const std::string* text = host().hostUserText("text")) plain_->richText = *text;
    if (const std::string* params = host().hostUserText(paramsKey); params != nullptr && *params != givenParams_) {
        givenParams_ = *params;
        animation_->setProperty(paramsKey, givenParams_);
    }
    animation_->seek(host().hostFrameTimestamp());
}

}  // namespace zelvo
