/*
 * Carries out steps on a player: `play` picks the `act` overload for the type of the step's action
 * and puts the step's place in front of an error. An input step leaves its colour profile behind
 * for the saves that follow, until the next input replaces it.
 */
#include "cli/playback.h"

#include "zelvo/error.h"

namespace zelvo::cli {

Playback::Playback(Settings settings, const std::vector<std::string>& packages) : player(std::move(settings)) {
    for (const std::string& name : packages) loaded_.emplace_back(name, player.load(name));
}

void Playback::play(const Step& step) {
    try {
        std::visit([this](const auto& action) { act(action); }, step.action);
    } catch (const Error& error) {
        throw Error(step.place + ": " + error.what());
    }
}

void Playback::play(const std::vector<Step>& steps) {
    for (const Step& step : steps) play(step);
}

void Playback::act(const step::Send& send) {
    if (send.to.empty()) return player.send(send.event);
    // The loop goes on after a match, so a package listed twice gets the event in both its loaded
    // copies. A name that was not loaded is passed over without an error.
    for (const auto& [name, id] : loaded_) {
        if (name == send.to) player.send(send.event, id);
    }
}

void Playback::act(const step::Input& input) {
    PictureFile file = readPicture(input.file);
    iccProfile_ = std::move(file.iccProfile);
    player.setInput(std::move(file.picture));
}

void Playback::act(const Analysis& analysis) {
    player.setAnalysis(analysis);
}

void Playback::act(const step::Frames& frames) {
    for (int frame = 0; frame < frames.count; ++frame) {
        player.runFrame(frames.seconds);
        // An empty `std::function` throws when called, and setting this one is optional.
        if (afterFrame) afterFrame();
    }
}

void Playback::act(const step::Settle& /*settle*/) {
    player.settle();
}

void Playback::act(const step::Save& save) {
    writePicture(save.file, {player.result(), iccProfile_}, jpegQuality);
}

void Playback::act(const step::State& state) const {
    writeTextFile(state.file, player.state() + "\n");
}

}  // namespace zelvo::cli
