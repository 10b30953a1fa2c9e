/*
 * Drives a player with events, inputs and frames chosen by a string of bytes. Choices go through
 * below(), which takes one byte off the front. The constructor sets up playback and gives a first
 * analysis and input; run() then picks actions until the bytes are used up, and ends with a
 * settled and checked frame. With no bytes left a choice falls on the first of its list, so an
 * action cut short still completes.
 */
#include "trials/storm.h"

#include <array>

#include "player/session.h"
#include "trials/pictures.h"
#include "trials/trial_run.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

// These are finite as float and as double, yet 1e30 times itself overflows a float to infinity. 1
// stands here twice and so comes up more often.
constexpr std::array values{0.0, 1.0, 0.5, 0.25, 0.75, 1.0, 2.0, 3.0, 7.0, -1.0, -0.3, 40.0, 1e-30, 1e5, 1e30, -1e30};
constexpr std::array places{0.5F, 0.3F, 0.7F, 0.45F, 0.1F, 0.9F, 0.0F, 1.0F, -0.2F, 1.3F, 1e30F, -1e30F};
constexpr std::array<Size, 8> sizes{{{64, 48}, {48, 64}, {97, 61}, {64, 48}, {1, 1}, {1, 4000}, {4000, 1}, {3, 2}}};
constexpr std::array touchCodes{events::TouchCode::Begin, events::TouchCode::Move, events::TouchCode::Move,
                                events::TouchCode::End, events::TouchCode::Cancel};
constexpr std::array sharedTags{"currentIndex", "currentID", "currentTrackId", "is_video", "ZV_BlurEnable", "R", ""};
constexpr std::array texts{"", "{}", "[1, 2", "text\nin two lines", "\xFF\xFE", R"({"data": [{"index": 1e30}]})"};

class Storm {
public:
    Storm(const Package& package, std::span<const std::uint8_t> bytes, bool withGraphics)
        : package_(package),
          moves_(movesOf(package)),
          bytes_(bytes),
          withGraphics_(withGraphics),
          playback_({.textureUnits = coin() ? 16 : 8, .maleMakeup = coin(), .editor = coin()}, {package.name}) {
        if (!withGraphics) sessionOf(player()).goWithoutGraphics();
        giveAnalysis();
        giveInput();
    }

    void run() {
        // An action listed more often is picked more often: setControl has 3 of the 14 places. A
        // byte of 200 gives 200 % 14 = 4, which is moveStrength. Each pick uses up a byte, so the
        // loop ends even if an action does nothing.
        static constexpr std::array actions{
            &Storm::setControl, &Storm::setControl,    &Storm::setControl, &Storm::moveStrength, &Storm::moveStrength,
            &Storm::touch,      &Storm::touch,         &Storm::runFrame,   &Storm::runFrame,     &Storm::playTrial,
            &Storm::sendOther,  &Storm::giveUserInput, &Storm::giveInput,  &Storm::giveAnalysis};
        while (!bytes_.empty()) (this->*pick(actions))();
        player().settle();
        // No bytes are left here, so this frame lasts 0 seconds and its state is sure to be
        // checked.
        runFrame();
    }

private:
    Player& player() { return playback_.player; }

    // A count of 0 would divide by zero, and one byte can reach only the first 256 choices.
    std::size_t below(std::size_t count) {
        if (bytes_.empty()) return 0;
        const std::size_t choice = bytes_.front() % count;
        bytes_ = bytes_.subspan(1);
        return choice;
    }
    bool coin() { return below(2) == 0; }

    // The list must not be empty, so callers test first where it may be. The reference points into
    // the list and must not outlive it.
    template <class List>
    const typename List::value_type& pick(const List& list) {
        return list[below(list.size())];
    }

    std::string tag() {
        return package_.controls.empty() || below(8) == 0 ? pick(sharedTags) : pick(package_.controls).tag;
    }
    Point place() { return {pick(places), pick(places)}; }
    // The corner may lie outside the picture, and the width and height may be zero, negative or
    // huge.
    Box box() { return {pick(places) - 0.3F, pick(places) - 0.3F, pick(places), pick(places)}; }

    // However long the list, it costs six bytes, and many points coincide, as the second and third
    // do.
    std::vector<Point> points(std::size_t count) {
        const std::array corners{place(), place(), place()};
        std::vector<Point> list(count);
        for (std::size_t i = 0; i < count; ++i) list[i] = corners[i * i % corners.size()];
        return list;
    }

    void setControl() { player().send(events::Set{tag(), pick(values)}); }
    void touch() { player().send(events::Touch{pick(touchCodes), place()}); }
    void giveInput() { player().setInput(resized(portrait().picture, pick(sizes))); }
    void playTrial() { playback_.play(cli::parseSteps(coin() ? package_.trial.before : package_.trial.after)); }

    void moveStrength() {
        if (moves_.empty()) return;
        const TrialMove& move = pick(moves_);
        playback_.play(stepsOf(move, pick(values)));
    }

    void runFrame() {
        // One choice in eight makes the frame last 0 or a million seconds.
        player().runFrame(below(8) == 0 ? 1e6 * double(below(2)) : Player::frameSeconds);
        if (withGraphics_) sessionOf(player()).finish();
        if (bytes_.empty() || below(4) == 0) requireFiniteState(player());
    }

    void sendOther() {
        const std::string key = tag();
        const double value = pick(values);
        // All nine events are built before one is picked, so a call uses up the bytes for each of
        // them.
        const std::array<events::Any, 9> others{
            events::Set{key, value, coin() ? Channel::Composer : Channel::Application},
            events::Intensity{key, value},
            events::Intensity{key, std::vector(below(6), value)},
            events::Message{key, pick(texts)},
            events::Exclusive{coin()},
            events::RecordVideo{},
            events::EditPoints{key, std::vector(below(20), events::EditPoint{place(), float(value), pick(places), 1})},
            events::Property{coin() ? "curTime" : "endTime", value},
            events::Property{key, value},
        };
        player().send(pick(others));
    }

    void giveUserInput() {
        if (package_.inputs.empty()) return;
        const UserInput& input = pick(package_.inputs);
        switch (input.kind) {
            case UserInput::Kind::Text: player().send(events::UserText{input.key, pick(texts)}); break;
            case UserInput::Kind::CacheText: player().send(events::CacheText{input.key, pick(texts)}); break;
            default: player().send(events::UserTexture{input.key, colourfulPicture(pick(sizes))});
        }
        // Follows the input, so that the input has been sent by the time its control announces it.
        player().send(events::Set{input.announcedBy, 1});
    }

    Face face() {
        Face made = portrait().analysis.faces->front();
        // Two of the four choices keep the portrait's face. The others give a box without points,
        // with an id from 0 to 2 that may repeat, or points that need not lie in their box.
        switch (below(4)) {
            case 0: return {.box = box(), .id = int(below(3)), .gender = Gender::Male};
            case 1: return {.box = box(), .points = points(Face::landmarkCount)};
            default: return made;
        }
    }

    void giveAnalysis() {
        // Faces are always given: looking for them is slow, and no package's doing.
        Analysis analysis{.available = below(8) != 7, .faces = std::vector<Face>()};
        // A count of 0 still leaves a list, though an empty one.
        for (std::size_t count = pick(std::array<std::size_t, 5>{1, 1, 2, 0, 12}); count > 0; --count) {
            analysis.faces->push_back(face());
        }
        if (below(4) == 0) analysis.pets.push_back({box(), int(below(4)), points(below(120))});
        if (below(4) == 0) analysis.subject = box();
        // Each mask picks its own size, which need not match the picture or the other masks.
        for (auto* mask : {&analysis.skinMask, &analysis.hairMask, &analysis.subjectMask}) {
            if (below(6) == 0) *mask = colourfulPicture(pick(sizes));
        }
        player().setAnalysis(std::move(analysis));
    }

    const Package& package_;
    std::vector<TrialMove> moves_;
    // Must stay declared before playback_, whose initialiser calls coin() and so reads these
    // bytes: members are initialised in the order of their declaration.
    std::span<const std::uint8_t> bytes_;
    bool withGraphics_;
    cli::Playback playback_;
};

}  // namespace

void playStorm(const Package& package, std::span<const std::uint8_t> bytes, bool withGraphics) {
    Storm(package, bytes, withGraphics).run();
}

void requireFiniteState(const Player& player) {
    const std::string state = player.state();
    // For a text that is absent find gives npos, the largest value, so the minimum is the earlier
    // of those found.
    const std::size_t fault = std::min(state.find("\"nan\""), state.find("\"inf\""));
    if (fault == std::string::npos) return;
    // Goes back from the fault to the nearest key, then to the start of that key's line, so a
    // number inside a list is still reported with its name. The 5 below is the length of the
    // quoted word.
    const std::size_t name = state.rfind('\n', state.rfind("\":", fault));
    throw Error("the state is not finite: " + state.substr(name, fault + 5 - name));
}

}  // namespace zelvo::test
