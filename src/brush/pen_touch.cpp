/*
 * Reduces two kinds of event to one touch record. Each kind numbers its phases in its own
 * enumeration, and an overload of phaseOf maps either to the shared one. A ready-made stroke over
 * the whole picture is offered as well, in the same form as real touches.
 */
#include "brush/pen_touch.h"

#include <array>

namespace zelvo {
namespace {

using enum PenTouch::Phase;

PenTouch::Phase phaseOf(events::TouchCode code) {
    switch (code) {
        case events::TouchCode::Begin: return Begin;
        case events::TouchCode::Move: return Move;
        case events::TouchCode::End: return End;
        case events::TouchCode::Cancel: return Cancel;
        default: return Other;
    }
}

PenTouch::Phase phaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return Begin;
        case TouchPhase::Moved: return Move;
        case TouchPhase::Ended: return End;
        default: return Other;
    }
}

}  // namespace

std::optional<PenTouch> readTouch(const Event& event) {
    if (event.kind != EventKind::Manipulate && event.kind != EventKind::Touch) return std::nullopt;
    const int code = event.argument(0).valueOr(-1);
    // The kind decides how the same integer is read. A missing coordinate counts as 0, the left or
    // top edge.
    return PenTouch{event.kind == EventKind::Touch ? phaseOf(TouchPhase{code}) : phaseOf(events::TouchCode{code}),
                    {event.argument(1).number().value_or(0), event.argument(2).number().value_or(0)}};
}

std::vector<PenTouch> touchesAllOver() {
    constexpr std::array places{0.0, 0.25, 0.5, 0.75, 1.0};
    std::vector<PenTouch> touches;
    for (const double y : places) {
        // The list is still empty when the first phase is chosen, so (0, 0) begins the stroke and
        // the other 24 points, row by row up to (1, 1), are moves.
        for (const double x : places) touches.push_back({touches.empty() ? Begin : Move, {x, y}});
    }
    return touches;
}

}  // namespace zelvo
