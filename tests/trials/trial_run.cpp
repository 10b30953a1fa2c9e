/*
 * Turns a package's controls and trial into steps, and plays them on a subject. A strength travels
 * as a TrialMove, whose step text stepsOf() fills with a value and parses for playback. TrialRun
 * plays the trial's opening when constructed, leaves room for moves, and plays its ending in
 * conclude().
 */
#include "trials/trial_run.h"

#include <sstream>

#include "player/session.h"
#include "trials/pictures.h"

namespace zelvo::test {

std::vector<TrialMove> movesOf(const Package& package) {
    std::vector<TrialMove> moves;
    for (const Control& control : package.controls) {
        // A control without a neutral value is no strength, and one that the trial moves under the
        // same name is left to the trial, so that it is not listed twice.
        if (!control.neutral || std::ranges::count(package.trial.moves, control.tag, &TrialMove::name) > 0) continue;
        moves.push_back(
            {control.tag, R"({"set": [")" + control.tag + R"(", $]})", *control.neutral, control.min, control.max});
    }
    moves.insert(moves.end(), package.trial.moves.begin(), package.trial.moves.end());
    return moves;
}

std::vector<cli::Step> stepsOf(const TrialMove& move, double value) {
    std::ostringstream text;
    // 17 digits bring any double back exactly when parsed.
    text.precision(17);
    for (const char c : move.steps) c == '$' ? text << value : text << c;
    return cli::parseSteps(text.str());
}

// A tie goes to the maximum. For 0 to 1 with neutral 0.8 the result is 0.
double fullValueOf(const TrialMove& move) {
    return move.max - move.neutral >= move.neutral - move.min ? move.max : move.min;
}

TrialRun::TrialRun(const Package& package, Subject subject, Settings settings, bool withGraphics)
    : Playback(std::move(settings), {package.name}), package_(package) {
    if (!withGraphics) sessionOf(player).goWithoutGraphics();
    player.setAnalysis(std::move(subject.analysis));
    player.setInput(std::move(subject.picture));
    player.settle();
    for (const UserInput& input : package.inputs) {
        if (std::ranges::count(package.trial.textures, input.key) == 0) continue;
        player.send(events::UserTexture{input.key, colourfulPicture({96, 64})});
        if (!input.announcedBy.empty()) player.send(events::Set{input.announcedBy, 1});
    }
    play(cli::parseSteps(package.trial.before));
    // Comes after the opening steps, which may themselves have moved a strength.
    for (const TrialMove& strength : movesOf(package)) move(strength, strength.neutral);
}

void TrialRun::conclude() {
    play(cli::parseSteps(package_.trial.after));
    player.settle();
}

// Concludes the run itself; calling conclude() as well would play the ending twice.
Picture TrialRun::picture() {
    conclude();
    return player.result();
}

}  // namespace zelvo::test
