/*
 * Feeds four curve materials and one composite material from two sources: single keys in intensity
 * events, and a JSON description held in a script property. Both go through interpret, which
 * checks a value and picks its material and property. An event is written at once, while a parsed
 * description is kept and compared with the materials at each update. The forwarder only copies
 * the description's text into the script, so parsing waits for the next update. Unless onStart has
 * found all five materials, updates and events do nothing.
 */
#include "adjust/color_curve.h"

#include <algorithm>

#include "core/numbers.h"

namespace zelvo::curves {
namespace {

// A curve is a chain of cubic segments: anchor, handle, handle, anchor, and so on.
constexpr int maxAnchors = 16;
// Neighbouring segments share an anchor, so 16 anchors make 15 segments and 15 * 3 + 1 = 46
// points.
constexpr int maxPoints = 3 * maxAnchors - 2;

std::optional<Value> strengthFrom(const Value& value) {
    const auto* strength = value.as<double>();
    return strength != nullptr ? std::optional<Value>(*strength) : std::nullopt;
}

// Turns a count of points into the count of anchors that the material takes: 4 points give (4 + 2)
// / 3 = 2, and 46 give 16. An incomplete last segment is rounded away, so 6 points also give 2.
std::optional<Value> anchorCountFrom(const Value& value) {
    const auto* points = value.as<double>();
    if (points == nullptr || *points > maxPoints) return std::nullopt;
    return floorToInt((*points + 2) / 3);
}

// A last number without a partner is dropped: 7 numbers give 3 points.
std::optional<Value> pointsFrom(const Value& value) {
    const auto* reals = value.as<std::vector<float>>();
    if (reals == nullptr || reals->size() / 2 > maxPoints) return std::nullopt;
    std::vector<glm::vec2> points;
    for (std::size_t i = 0; i + 1 < reals->size(); i += 2) points.emplace_back((*reals)[i], (*reals)[i + 1]);
    return points;
}

/// Absent for anything that an intensity event could not carry.
Value valueOf(const Json& json) {
    if (const auto number = json.number()) return *number;
    if (auto reals = json.reals()) return std::move(*reals);
    return {};
}

}  // namespace

void SeekModeScript::onStart() {
    const std::vector<glm::vec2> diagonal{{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}};
    composite_ = ownMaterial();
    complete_ = composite_ != nullptr;
    // One missing material turns the whole script off, though the curves that were found are still
    // reset to the diagonal.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        curves_[i] = materialOf(channels[i].entity);
        if (curves_[i]) curves_[i]->setAll({{"controlPoints", diagonal}, {"pointsNums", 2}});
        complete_ &= curves_[i] != nullptr;
    }
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    if (!complete_) return;
    if (const std::string_view text = properties.get(descriptionKey).text(); text != parsedText_) parseJsonValue(text);
    for (const auto& [material, property, value] : description_) {
        if (material->get(property) != value) material->set(property, value);
    }
}

void SeekModeScript::onEvent(const Event& event) {
    if (!complete_ || event.kind != EventKind::Intensity) return;
    if (auto assignment = interpret(event.tag(), event.argument(1))) {
        assignment->material->set(assignment->property, std::move(assignment->value));
    }
}

void SeekModeScript::parseJsonValue(std::string_view text) {
    // Stored before parsing, so that a faulty text is logged once and not at each update. The
    // materials keep the values last written to them.
    parsedText_ = text;
    description_.clear();
    const auto json = Json::parse(text);
    if (!json || !json->isObject()) return host().log(LogLevel::Warning, "the curve description is no JSON object");
    for (const Json& member : json->items()) {
        if (member.isNull()) continue;
        if (auto assignment = interpret(member.key(), valueOf(member))) description_.push_back(std::move(*assignment));
    }
}

std::optional<SeekModeScript::Assignment> SeekModeScript::interpret(std::string_view key, const Value& value) const {
    const auto assign = [&](const MaterialPtr& material, std::string_view property,
                            std::optional<Value> converted) -> std::optional<Assignment> {
        // The material is borrowed from composite_ or curves_, which must outlive the assignment.
        // The property views a constant and not the caller's key, whose text may go away with the
        // parsed JSON.
        if (converted) return Assignment{material.get(), property, std::move(*converted)};
        host().log(LogLevel::Warning, "ignored \"" + std::string(key) + "\": the wrong type, or more than " +
                                          std::to_string(maxPoints) + " points");
        return std::nullopt;
    };
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Channel& channel = channels[i];
        if (key == channel.intensityKey) return assign(composite_, channel.intensityKey, strengthFrom(value));
        if (key == channel.countKey) return assign(curves_[i], "pointsNums", anchorCountFrom(value));
        if (key == channel.pointsKey) return assign(curves_[i], "controlPoints", pointsFrom(value));
    }
    return std::nullopt;
}

void DescriptionForwarder::onRenderCacheValueChanged(HostContext& context, std::string_view key, int valueType,
                                                     int status) {
    if (key != descriptionKey || valueType != RC_TYPE_STRING_RESULT || status != RC_STATUS_MODITY) return;
    SceneFeature* feature = asSceneFeature(context.findFeature(featurePath));
    if (feature == nullptr) return context.print("not sorvaneFeature");
    const SceneEntity* entity = feature->sceneOf().lookupEntity("SeekModeScript");
    if (entity == nullptr) return context.print("not entity");
    auto* script = entity->firstComponent<ScriptComponent>();
    if (script == nullptr) return context.print("not script");
    if (const std::string* text = context.services().renderCacheText(key)) script->setProperty(key, *text);
}

}  // namespace zelvo::curves
