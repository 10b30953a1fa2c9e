#pragma once

#include <functional>

#include "cli/scenario.h"

namespace zelvo::cli {

/// A player with its packages by name, on which steps are played.
class Playback {
public:
    Playback(Settings settings, const std::vector<std::string>& packages);

    Player player;
    int jpegQuality = defaultJpegQuality;
    /// Called after each frame of a "frames" step.
    std::function<void()> afterFrame;

    /// Throws an Error that names the step.
    void play(const Step& step);
    void play(const std::vector<Step>& steps);

private:
    void act(const step::Send& send);
    void act(const step::Input& input);
    void act(const Analysis& analysis);
    void act(const step::Frames& frames);
    void act(const step::Settle& settle);
    void act(const step::Save& save);
    void act(const step::State& state) const;

    std::vector<std::pair<std::string, PackageId>> loaded_;
    std::vector<std::uint8_t> iccProfile_;
};

}  // namespace zelvo::cli
