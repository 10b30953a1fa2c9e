/*
 * Plays a scenario file from start to end: parses it, sets up a playback with its packages,
 * analysis and input, then runs the steps in order. Meanwhile a progress line is redrawn on the
 * terminal. Warnings go to the console at the end, and errors get the scenario's name in front.
 */
#include <chrono>
#include <ostream>

#include "cli/commands.h"
#include "cli/playback.h"

namespace zelvo::cli {
namespace {

/// One line on the terminal that appears once the work has taken a while, and is wiped at the end.
class Progress {
public:
    Progress(const Console& console, std::size_t steps) : console_(console), steps_(steps) {}
    // Runs on an exception as well, so the line is gone before the error leaves `play`.
    ~Progress() {
        if (shown_) console_.err << wipe << std::flush;
    }

    // Called before each step and after each frame, but draws nothing in the first second and then
    // at most once in 200 milliseconds.
    void show(const Step& step, long frames) {
        const auto now = Clock::now();
        if (!console_.interactive || now < due_) return;
        console_.err << wipe << step.place << " of " << steps_ << ", frame " << frames << std::flush;
        shown_ = true;
        due_ = now + std::chrono::milliseconds(200);
    }

private:
    using Clock = std::chrono::steady_clock;
    // Back to the start of the line, then erase to its end, so a shorter text leaves no remains of
    // a longer one.
    static constexpr std::string_view wipe = "\r\033[K";

    const Console& console_;
    std::size_t steps_;
    Clock::time_point due_ = Clock::now() + std::chrono::seconds(1);
    bool shown_ = false;
};

/// Returns the warnings of the first saved picture that has any, or else those of the last frame.
std::vector<std::string> play(Scenario scenario, const PlayCommand& command, const Console& console) {
    Playback playback(console.withOptions(scenario.settings), scenario.packages);
    playback.jpegQuality = command.quality;
    playback.player.setAnalysis(std::move(scenario.analysis));
    playback.player.prepare();
    playback.play(Step{"\"input\"", step::Input{scenario.input}});

    Progress progress(console, scenario.steps.size());
    long frames = 0;
    std::vector<std::string> warnings;
    for (const Step& step : scenario.steps) {
        // Set anew for each step, as it refers to the current one; `frames` counts on across
        // steps.
        playback.afterFrame = [&] { progress.show(step, ++frames); };
        progress.show(step, frames);
        playback.play(step);
        if (warnings.empty() && std::holds_alternative<step::Save>(step.action)) warnings = playback.player.warnings();
    }
    return warnings.empty() ? playback.player.warnings() : warnings;
}

}  // namespace

void run(const PlayCommand& command, const Console& console) {
    const std::string text = readTextFile(command.scenario);
    try {
        console.warn(play(parseScenario(text, Path(command.scenario).parent_path()), command, console));
    } catch (const Error& error) {
        throw Error(command.scenario + ": " + error.what());
    }
}

}  // namespace zelvo::cli
