// What every package must put up with.

#include "core/random.h"
#include "support/each_package.h"
#include "support/rig.h"
#include "trials/pictures.h"
#include "trials/storm.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

class Robustness : public EachPackage {
protected:
    // Built from the base class's `package`, which is already set up when this member is
    // initialised.
    const std::vector<TrialMove> moves = movesOf(package);

    // A share of 0 puts each control at its neutral value and 1 at its full value, with the rest
    // in between.
    void moveAll(TrialRun& run, double share) const {
        for (const TrialMove& move : moves) run.move(move, std::lerp(move.neutral, fullValueOf(move), share));
    }
};

TEST_P(Robustness, SurvivesAStormOfEvents) {
    // Fixed seeds make each storm repeatable, and the seed in the message is enough to replay a
    // failure.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Random random(seed);
        std::vector<std::uint8_t> bytes(400);
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random.uniform() * 256); });
        EXPECT_NO_THROW(playStorm(package, bytes, true)) << "seed " << seed;
    }
}

TEST_P(Robustness, SurvivesEveryControlFarOutOfRangeOnOddPictures) {
    TrialRun run(package, portrait());
    for (const double value : {1e30, -1e30, 50.0}) {
        // The values are sent once per round and stay in force while the picture changes size
        // beneath them, down to a single pixel and a single column.
        for (const Control& control : package.controls) run.player.send(events::Set{control.tag, value});
        for (const Size size : {Size{97, 61}, Size{1, 1}, Size{1, 4000}}) {
            run.player.setInput(resized(portrait().picture, size));
            EXPECT_EQ(run.picture().height, size.height);
            EXPECT_NO_THROW(requireFiniteState(run.player)) << value;
        }
    }
}

TEST_P(Robustness, SurvivesEventsBeforeThePictureAndAStrokeAcrossAChangeOfItsSize) {
    cli::Playback playback({}, {package.name});
    Player& player = playback.player;
    // No picture has been set yet, so the moves and the start of the touch reach a package that
    // has nothing to draw on.
    for (const TrialMove& move : moves) playback.play(stepsOf(move, fullValueOf(move)));
    player.send(events::Touch{events::TouchCode::Begin, {0.4F, 0.4F}});
    player.setAnalysis(portrait().analysis);
    player.setInput(portrait().picture);
    player.runFrame();
    player.send(events::Touch{events::TouchCode::Move, {0.5F, 0.45F}});
    player.runFrame();
    constexpr Size smaller{61, 97};
    // The size changes between two moves of one touch, so whatever the stroke has kept from the
    // larger picture meets the smaller one.
    player.setInput(resized(portrait().picture, smaller));
    for (const events::TouchCode code : {events::TouchCode::Move, events::TouchCode::End}) {
        player.send(events::Touch{code, {0.6F, 0.5F}});
        player.runFrame();
    }
    player.settle();
    EXPECT_EQ(player.result().height, smaller.height);
    EXPECT_NO_THROW(requireFiniteState(player));
}

TEST_P(Robustness, GraphicsObjectsStayFlatAndGoWithThePackage) {
    TrialRun run(package, portrait());
    Session& session = sessionOf(run.player);
    moveAll(run, 0.5);
    run.conclude();
    const auto objectsAfterFrames = [&] {
        for (int frame = 0; frame < 12; ++frame) {
            // The share cycles through 0.4, 0.5, 0.6 and 0.7, so the controls change on each frame
            // and nothing can settle.
            moveAll(run, 0.4 + 0.1 * (frame % 4));
            run.player.runFrame();
            session.finish();
        }
        return session.graphics().counts().objects;
    };
    // The first round lets the package create what it needs; a second one may add two objects at
    // most, so a leak of one per frame would show as 12.
    const std::size_t playing = objectsAfterFrames();
    EXPECT_LE(objectsAfterFrames(), playing + 2);

    run.player.unload(PackageId{0});
    objectsAfterFrames();
    const Graphics::Counts left = session.graphics().counts();
    // Programs are taken out of the count, so those that outlive the package do not fail the test.
    EXPECT_LE(left.objects - left.programs, 2) << "only the input and the full-screen quad may stay";
}

ZELVO_FOR_EACH_PACKAGE(Robustness);

}  // namespace
}  // namespace zelvo::test
