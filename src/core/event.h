#pragma once

#include <optional>
#include <string_view>

#include "core/value.h"
#include "zelvo/events.h"

namespace zelvo {

enum class EventKind { ComposerParameter, ApplicationParameter, Intensity, Exclusive, Message, Manipulate, Touch };

struct ControlChange {
    std::string_view tag;
    double value;
};

/// What a script hears from the app. All kinds share one shape, because most scripts take any event that carries one
/// of their tags and a value, whatever its kind. The types below it only build the argument lists.
struct Event {
    EventKind kind;
    ValueList arguments;

    /// An absent value beyond the end of the list.
    [[nodiscard]] const Value& argument(std::size_t position) const {
        static const Value absent;
        return position < arguments.size() ? arguments[position] : absent;
    }

    /// The tag or key; empty if the event has none.
    [[nodiscard]] std::string_view tag() const { return argument(0).text(); }

    /// The event read as a ParameterEvent; nothing if it lacks the tag or the number.
    [[nodiscard]] std::optional<ControlChange> control() const {
        const auto value = argument(2).number();
        if (tag().empty() || !value) return std::nullopt;
        return ControlChange{tag(), *value};
    }
};

/// A control change: the tag, the control's path in the app's composer (which no package needs), the value.
struct ParameterEvent : Event {
    ParameterEvent(std::string_view tag, Value value, EventKind kind = EventKind::ComposerParameter)
        : Event{kind, {tag, "", std::move(value)}} {}
};

/// A key with a number or a list of reals.
struct IntensityEvent : Event {
    IntensityEvent(std::string_view key, Value value) : Event{EventKind::Intensity, {key, std::move(value)}} {}
};

inline constexpr std::string_view exclusiveAllParam = "EXCLUSIVE_ALL_PARAM";

/// The exclusivity key and whether the package is exclusive from now on.
struct ExclusiveEvent : Event {
    explicit ExclusiveEvent(bool exclusive) : Event{EventKind::Exclusive, {exclusiveAllParam, exclusive}} {}
};

/// A key with a JSON object as text.
struct MessageEvent : Event {
    MessageEvent(std::string_view key, std::string_view body) : Event{EventKind::Message, {key, body}} {}
};

/// The code of a touch and its position in picture space.
struct ManipulateEvent : Event {
    ManipulateEvent(events::TouchCode code, double x, double y)
        : Event{EventKind::Manipulate, {static_cast<int>(code), x, y}} {}
};

enum class TouchPhase { Began, Moved, Ended, Stationary };

/// The same for an app that reports touches by their phase.
struct TouchEvent : Event {
    TouchEvent(TouchPhase phase, double x, double y) : Event{EventKind::Touch, {static_cast<int>(phase), x, y}} {}
};

}  // namespace zelvo
