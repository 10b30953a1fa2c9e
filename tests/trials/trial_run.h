#pragma once

#include <vector>

#include "cli/playback.h"
#include "core/package.h"
#include "trials/subject.h"

namespace zelvo::test {

/// Every strength of the package: its sliders, then the moves of its trial.
std::vector<TrialMove> movesOf(const Package& package);

/// The steps that take a strength to a value.
std::vector<cli::Step> stepsOf(const TrialMove& move, double value);

/// The end of its range that lies further from neutral.
double fullValueOf(const TrialMove& move);

/// A package on a subject, worked as its trial says up to the point where the controls move. Every strength has been
/// set to neutral.
class TrialRun : public cli::Playback {
public:
    TrialRun(const Package& package, Subject subject, Settings settings = {}, bool withGraphics = true);

    void move(const TrialMove& move, double value) { play(stepsOf(move, value)); }
    /// Plays the rest of the trial and settles.
    void conclude();
    /// The same, for the picture.
    Picture picture();

private:
    const Package& package_;
};

}  // namespace zelvo::test
