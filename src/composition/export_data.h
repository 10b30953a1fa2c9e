#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "composition/components.h"
#include "composition/time_ranges.h"

namespace zelvo {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct KeyframeSegment {
    enum ValueType { ThreeD_SPATIAL = 6413, ThreeD = 6414, TwoD_SPATIAL = 6415, TwoD = 6416, OneD = 6417 };
    enum Interpolation { Bezier = 0, Hold = 2 };

    /// The inner control points (x1, y1, x2, y2) of the ease: one for all components, or one for each of three.
    std::vector<glm::dvec4> eases;
    TimeRange span;
    Components startValue;
    Components endValue;
    /// The inner control points of a spatial segment's path.
    Components outPoint;
    Components inPoint;
    std::optional<int> valueType;
    std::optional<int> interpolation;

    [[nodiscard]] bool spatial() const {
        return interpolation == Bezier && (valueType == ThreeD_SPATIAL || valueType == TwoD_SPATIAL);
    }
};

/// By "entity#attribute#type".
using Keyframes = ByName<std::vector<KeyframeSegment>>;

struct DurationEntry {
    TimeRanges nodeDuration;
    /// By "InputTex", "baseTex" and "maskTex".
    ByName<TimeRanges> texDuration;
};

struct TransitionBinding {
    std::string entity;
    std::string key;
    bool second = false;
};

/// What a slider or a fade acts on. The type is "number", "vector" or "color".
struct AttributeRef {
    std::string entity;
    std::string key;
    std::string type;
};

struct SliderDescriptor : AttributeRef {
    glm::bvec4 flags{false};
    double calcType = 0;
    double max = 1;
    double min = 0;
    glm::dvec4 a{0};
    glm::dvec4 b{0};
};

struct Fade {
    struct Entry : AttributeRef {
        Components target;
    };

    /// In seconds of the clip.
    double time = 0;
    std::vector<Entry> infos;

    [[nodiscard]] bool exists() const { return time > 0 && !infos.empty(); }
};

struct AnimationInfos {
    int animationMode = 0;
    std::optional<double> loopStart;
    double speed = 1;
    double minSpeed = 0;
    double maxSpeed = 1;
};

enum class EffectType { Effect, Transition, VideoAnimation, Still, Other };

/// An exported composition. docs/compositions.md describes its JSON.
struct TessoExportData {
    ByName<DurationEntry> durations;
    std::optional<TimeRange> compDurations;
    EffectType effectType = EffectType::Effect;
    ByName<ValueMap> attributes;
    Keyframes keyframes;
    std::vector<TransitionBinding> transitionInputIndex;
    ByName<std::vector<SliderDescriptor>> sliderInfos;
    Fade fadeinInfos;
    Fade fadeoutInfos;
    std::optional<AnimationInfos> animationInfos;
    bool reverseKeyframes = false;
};

/// Throws Error, with the place of the fault, for a record of the wrong shape.
TessoExportData readExportData(std::string_view json);

/// Compositing layers are known by the start of their entities' names.
inline bool namesALayer(std::string_view entityName) {
    return entityName.starts_with("TessoLayer");
}

/// The runtime exists in two forms, and each package's record is meant for one of them. The older has no reverse
/// keyframes, fade-in, loop start, slider values, positions keyframed by axis or "algoSlot". It does not scale its
/// fade-out, has playback modes of its own, and follows a video animation's progress instead of its clock.
enum class RuntimeForm { Older, Newer };

}  // namespace zelvo
