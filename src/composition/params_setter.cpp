/*
 * Works out attribute values for a frame and writes them to the effect tree. The constructor takes
 * keyframe names apart into tracks, initParams writes the record's fixed values once, and
 * updateKeyFrameData writes what the tracks hold at a time. updateSlider starts from the record
 * and the tracks, not from the tree, and leaves its results in afterSliderParams_, where
 * updateFade picks them up. Within a frame updateSlider must therefore run before updateFade, or
 * the fades start from an earlier frame's results. Events only store positions for the next
 * updateSlider.
 */
#include "composition/params_setter.h"

#include <utility>

#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr std::array<std::string_view, 3> attributeTypes{"number", "vector", "color"};

bool isAttributeType(std::string_view type) {
    return std::ranges::count(attributeTypes, type) > 0;
}

// Splits a name such as "blur#radius#number" into entity, key and type. Empty pieces are dropped,
// so "blur##radius#number" gives the same result; any number of pieces other than three gives
// nothing.
std::optional<AttributeRef> splitKeyframeName(std::string_view name) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0, end = 0; start < name.size(); start = end + 1) {
        end = std::min(name.find('#', start), name.size());
        if (end > start) pieces.emplace_back(name.substr(start, end - start));
    }
    if (pieces.size() != 3) return std::nullopt;
    return AttributeRef{pieces[0], pieces[1], pieces[2]};
}

// A number has one component, a color three or four, a vector two to four.
bool countFits(std::string_view type, int count) {
    if (type == "number") return count == 1;
    return count >= (type == "color" ? 3 : 2) && count <= 4;
}

/// Nothing for an unknown formula.
std::optional<glm::dvec4> sliderFormula(const SliderDescriptor& slider, glm::dvec4 x, double position) {
    // With x = 3, a = 1, b = 0.5 and s = 2, calcType 0, 1 and 2 give 1.5, 4.5 and 3. All four
    // components are computed; the caller keeps the flagged ones.
    const double s = remap(position, slider.min, slider.max);
    if (slider.calcType == 0) return (x - s) * slider.a + slider.b;
    if (slider.calcType == 1) return (x - slider.a) * s + slider.b;
    if (slider.calcType == 2) return (x - slider.a) * slider.b + s;
    return std::nullopt;
}

/// The base with its flagged components replaced. A value that has no components stays as it is.
Value changed(const Value& base, glm::dvec4 replacements, glm::bvec4 flags) {
    Components components = Components::of(base);
    components.at = glm::mix(components.at, replacements, flags);
    return components.count > 0 ? components.value() : base;
}

// The share of a fade window that has passed: 0.5 s of a 2 s window gives 0.25. A window without
// length gives 1, which leaves the current value whole.
double fadeFactor(double seconds, double window) {
    return window > 0 ? std::clamp(seconds / window, 0.0, 1.0) : 1;
}

}  // namespace

TessoParamsSetter::TessoParamsSetter(const TessoExportData& record, RuntimeForm form, const HostServices& host)
    : record_(record), form_(form), host_(host), keyframes_(record.keyframes) {
    // Splitting the names here, once, keeps that work out of every frame. The track's name is a
    // view into the record.
    for (const auto& [name, segments] : record.keyframes) tracks_.push_back({name, splitKeyframeName(name)});
}

void TessoParamsSetter::initParams(EffectTree& tree) {
    if (std::exchange(init_, true)) return;
    for (const auto& [entity, attributes] : record_.attributes) {
        for (const auto& [key, value] : attributes) tree.setSubEffectAttr(entity, key, value);
    }
}

void TessoParamsSetter::updateKeyFrameData(EffectTree& tree, double time) const {
    for (const Track& track : tracks_) {
        // valueOf reads the track's attribute unchecked, so a name that could not be split has to
        // be caught before it is called.
        if (!track.attribute) {
            logCompositionError(host_, "Invalid keyframe: " + std::string(track.name));
        } else if (const Value value = valueOf(track, time); value.present()) {
            tree.setSubEffectAttr(track.attribute->entity, track.attribute->key, value);
        }
    }
}

Value TessoParamsSetter::valueOf(const Track& track, double time) const {
    std::optional<Components> components = keyframes_.GetVal(track.name, time);
    if (!components) return {};
    const auto refuse = [&](const std::string& reason) {
        logCompositionError(host_, "Invalid keyframe: " + std::string(track.name) + reason);
        return Value();
    };
    const std::string& type = track.attribute->type;
    if (!isAttributeType(type)) return refuse("unsupported type: " + type);
    if (!countFits(type, components->count)) return refuse(" size: " + std::to_string(components->count));
    // A color without alpha becomes opaque: (0.2, 0.4, 0.6) turns into (0.2, 0.4, 0.6, 1).
    if (type == "color" && components->count == 3) components = {{glm::dvec3(components->at), 1}, 4};
    return components->value();
}

// The key comes in two pieces, since joining them would allocate in every frame.
const TessoParamsSetter::Track* TessoParamsSetter::findTrack(std::string_view entity, std::string_view keyStart,
                                                             std::string_view keyEnd, std::string_view type) const {
    const auto found = std::ranges::find_if(tracks_, [&](const Track& track) {
        if (!track.attribute || track.attribute->entity != entity || track.attribute->type != type) return false;
        const std::string_view key = track.attribute->key;
        // The order matters: substr throws if the key is shorter than keyStart, and starts_with
        // rules that out first.
        return key.starts_with(keyStart) && key.substr(keyStart.size()) == keyEnd;
    });
    // The pointer stays valid because tracks_ is filled in the constructor and not changed
    // afterwards.
    return found != tracks_.end() ? &*found : nullptr;
}

Value TessoParamsSetter::getCurrentDefaultParam(std::string_view entity, std::string_view key, double time) const {
    for (const std::string_view type : attributeTypes) {
        // The first track found decides, in the order number, vector, color. If it has no usable
        // value at this time, the result is absent; the record's initial value does not step in.
        if (const Track* track = findTrack(entity, key, {}, type)) return valueOf(*track, time);
    }
    const auto attributes = record_.attributes.find(entity);
    if (attributes == record_.attributes.end()) return {};
    const Value& initial = attributes->second.get(key);
    return form_ == RuntimeForm::Newer && namesALayer(entity) ? withKeyframedAxes(entity, key, initial, time) : initial;
}

// Lets separate number tracks override single axes of a layer's position. For the key "a_position"
// it looks for "a_xPosition", "a_yPosition" and "a_zPosition"; an axis without a track keeps its
// initial value.
Value TessoParamsSetter::withKeyframedAxes(std::string_view entity, std::string_view key, const Value& position,
                                           double time) const {
    constexpr std::string_view whole = "position";
    Components components = Components::of(position);
    if (!key.ends_with(whole) || components.count < 2) return position;
    key.remove_suffix(whole.size());
    for (int axis = 0; const std::string_view axisKey : {"xPosition", "yPosition", "zPosition"}) {
        const Track* track = findTrack(entity, key, axisKey, "number");
        if (const auto number = track != nullptr ? valueOf(*track, time).number() : std::nullopt) {
            components.at[axis] = *number;
            // A z track turns a position of two components into one of three; x and y never raise
            // the count, as it is at least two here.
            components.count = std::max(components.count, axis + 1);
        }
        ++axis;
    }
    return components.value();
}

Value TessoParamsSetter::afterSliders(const AttributeRef& attribute, double time) const {
    // Searched from the back, so that the latest result wins. This lets several sliders on one
    // attribute build on each other.
    for (auto result = afterSliderParams_.rbegin(); result != afterSliderParams_.rend(); ++result) {
        const auto& [slid, value] = *result;
        if (slid->entity == attribute.entity && slid->key == attribute.key) return value;
    }
    return getCurrentDefaultParam(attribute.entity, attribute.key, time);
}

void TessoParamsSetter::updateSlider(EffectTree& tree, double time) {
    // Without this, the results of the last frame would serve as the base again and the sliders'
    // effect would pile up from frame to frame.
    afterSliderParams_.clear();
    for (const auto& [tag, position] : sliderParams_) {
        // The lookup cannot fail, since onEvent stores only tags that it has found in sliderInfos.
        for (const SliderDescriptor& slider : record_.sliderInfos.at(tag)) {
            const Value base = afterSliders(slider, time);
            if (!base.present()) continue;
            const auto moved = sliderFormula(slider, Components::of(base).at, position);
            if (!moved) return logCompositionError(host_, "Unknown calcType: " + textOf(slider.calcType));
            Value result = isAttributeType(slider.type) ? changed(base, *moved, slider.flags) : base;
            tree.setSubEffectAttr(slider.entity, slider.key, result);
            // The stored pointer refers to a descriptor inside the record, which outlives the
            // setter.
            afterSliderParams_.push_back({&slider, std::move(result)});
        }
    }
}

void TessoParamsSetter::updateFade(EffectTree& tree, const Clock& clip, TimeRange composition, double time) const {
    const Fade& in = record_.fadeinInfos;
    const Fade& out = record_.fadeoutInfos;
    const double remaining = clip.endTime - clip.curTime;
    if (form_ == RuntimeForm::Older) {
        // The older form knows only the fade-out, and does not shorten it for a short clip.
        if (out.exists() && remaining <= out.time) updateFadeParams(tree, out, fadeFactor(remaining, out.time), time);
        return;
    }

    // A clip that is shorter than the composition shortens the fades with it.
    const double scale = fadeFactor(clip.endTime - clip.startTime, composition.length());
    // A 3 s clip under a 6 s composition has the scale 0.5, so a fade-in of 1 s ends after 0.5 s.
    const bool fadingIn = in.exists() && clip.elapsed() <= in.time * scale;
    if (fadingIn) updateFadeParams(tree, in, fadeFactor(clip.elapsed(), in.time * scale), time);
    // Between the two fades the factor is clamped to 1, so this writes the full current values.
    // Where both windows overlap, the fade-out is written last and wins for attributes that both
    // name.
    if (out.exists() && (remaining <= out.time * scale || !fadingIn)) {
        updateFadeParams(tree, out, fadeFactor(remaining, out.time * scale), time);
    }
}

void TessoParamsSetter::updateFadeParams(EffectTree& tree, const Fade& fade, double factor, double time) const {
    for (const Fade::Entry& entry : fade.infos) {
        // Read from the sliders' results and not from the tree, which may already hold a faded
        // value.
        const Value current = afterSliders(entry, time);
        if (!current.present()) continue;
        if (!isAttributeType(entry.type)) {
            logCompositionError(host_, "Invalid valye type: " + entry.type);
        } else if (entry.type == "vector" && !countFits(entry.type, entry.target.count)) {
            logCompositionError(host_, "Invalid value size: " + std::to_string(entry.target.count));
        } else {
            // Factor 0 gives the target and 1 the current value: from target 0 and current 0.8, a
            // factor of 0.25 gives 0.2.
            const glm::dvec4 mixed = glm::mix(entry.target.at, Components::of(current).at, factor);
            // Marks the components that the target has: a count of 2 gives true, true, false,
            // false, and the others keep their current value.
            const glm::bvec4 hasTarget = glm::lessThan(glm::ivec4(0, 1, 2, 3), glm::ivec4(entry.target.count));
            tree.setSubEffectAttr(entry.entity, entry.key, changed(current, mixed, hasTarget));
        }
    }
}

void TessoParamsSetter::onEvent(const Event& event) {
    const auto slider = record_.sliderInfos.find(event.tag());
    if (form_ == RuntimeForm::Older || slider == record_.sliderInfos.end()) return;
    // Where the position stands among the arguments depends on the effect type: third for stills,
    // second otherwise. An argument that is no number leaves the last position in place.
    const auto position = event.argument(record_.effectType == EffectType::Still ? 2 : 1).number();
    if (position) sliderParams_[slider->first] = *position;
}

}  // namespace zelvo
