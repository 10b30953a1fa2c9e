/*
 * Maps a clip's clock to a composition time. aeTime applies the speed, deals with the time past
 * the clip's end, and leaves the rest to newerTime or olderTime, which choose a formula by
 * animation mode. editorTime simply loops.
 */
#include "composition/playback_time.h"

namespace zelvo {
namespace {

// Keeps the divisions by the clip's span defined when a clip has no length.
constexpr double shortestSpanSeconds = 0.001;

/// The floored remainder. A loop without a length holds the time at its start.
double wrapped(double time, double period) {
    return period > 0 ? time - std::floor(time / period) * period : 0;
}

/// Seconds, with the speed already applied to the clip's.
struct Spans {
    double played;
    double clip;
    double composition;
};

std::optional<double> newerTime(const CompositionPlayback& playback, Spans spans) {
    const auto [start, end] = playback.compDurations;
    const double loopStart = playback.loopStart;
    // In stretchMode the speed cancels out, as both the played time and the clip's span carry it;
    // the clip covers the composition once.
    const double stretch = (end - start) / spans.clip;
    switch (playback.animationMode) {
        case offsetMode: return std::min(start + spans.played, end);
        case loopMode: {
            if (spans.played < spans.composition) return start + wrapped(spans.played, spans.composition);
            const double scaledLoopStart = (loopStart - start) * playback.speed + start;
            // With a composition of [0, 6], loopStart 2 and speed 1, a played time of 7 gives 2 +
            // wrapped(5, 4) = 3. At 6 it gives 2, the start of the loop.
            return loopStart + wrapped(spans.played - scaledLoopStart, spans.composition - loopStart);
        }
        case stretchMode: return start + spans.played * stretch;
        case stretchLoopMode: {
            // Stretching cancels the speed, so it enters a second time to count the passes.
            const double played = spans.played * playback.speed;
            const double intoPass = wrapped(played, spans.clip) * stretch;
            // For a 3 s clip at speed 2, a composition of [0, 6] and loopStart 2, two seconds in:
            // played is 8, intoPass 2, and the result 2 + 2 = 4.
            return start + (played < spans.clip ? intoPass : wrapped(intoPass, end - loopStart) + loopStart);
        }
        default: return std::nullopt;
    }
}

std::optional<double> olderTime(const CompositionPlayback& playback, Spans spans) {
    const double start = playback.compDurations.start;
    const double stretched = spans.played / spans.clip * spans.composition;
    switch (playback.animationMode) {
        case offsetMode: return start + spans.played;
        case loopMode: return start + wrapped(spans.played, spans.composition);
        case stretchMode: return start + stretched;
        case stretchLoopMode: return start + wrapped(stretched, spans.composition);
        default: return std::nullopt;
    }
}

}  // namespace

double CompositionPlayback::aeTime(const Clock& clip) const {
    const double played = clip.elapsed() * speed;
    const double clipSpan = (clip.endTime - clip.startTime) * speed;
    // Half a second past the clip's end, a composition that ends at 6 is at 6.5.
    if (clipSpan < played) return std::max(compDurations.start, compDurations.end - (clip.endTime - clip.curTime));

    const Spans spans{played, std::max(shortestSpanSeconds, clipSpan),
                      std::max(shortestSpanSeconds, compDurations.length())};
    const auto byMode = form == RuntimeForm::Newer ? newerTime(*this, spans) : olderTime(*this, spans);
    // An unknown mode falls back to the clip's own time, with the speed applied.
    return byMode.value_or(clip.startTime + played);
}

double CompositionPlayback::editorTime(const Clock& clip) const {
    return compDurations.start + wrapped(clip.startTime + clip.elapsed() * speed, compDurations.length());
}

}  // namespace zelvo
