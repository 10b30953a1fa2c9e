// The promises that every package keeps, checked from nothing but its declaration.

#include <set>

#include "support/each_package.h"
#include "support/rig.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

/// The least change of one channel of one pixel that counts as visible.
constexpr int visibleChange = 4;

// Both helpers build a new TrialRun for each picture, so no strength or cached pass carries over
// from one picture to the next.
class PictureRules : public EachPackage {
protected:
    // The base class is built first, so `package` is ready when this reads it.
    const std::vector<TrialMove> moves = movesOf(package);

    [[nodiscard]] Picture with(const TrialMove& move, double value) const {
        TrialRun run(package, portrait());
        run.move(move, value);
        return run.picture();
    }

    [[nodiscard]] Picture withEverythingOn(Subject subject, Settings settings = {}) const {
        TrialRun run(package, std::move(subject), std::move(settings));
        // Goes 70 percent of the way from neutral to full: with a neutral of 0.5 and a full value
        // of 1 that is 0.85.
        for (const TrialMove& move : moves) run.move(move, std::lerp(move.neutral, fullValueOf(move), 0.7));
        return run.picture();
    }
};

TEST_P(PictureRules, DeclarationIsSound) {
    EXPECT_FALSE(package.summary.empty());
    std::set<std::string> tags;
    for (const Control& control : package.controls) {
        SCOPED_TRACE(control.tag);
        // The insertion reports false when an earlier control already has this tag.
        EXPECT_TRUE(tags.insert(control.tag).second);
        EXPECT_FALSE(control.summary.empty());
        EXPECT_LT(control.min, control.max);
        // A control that names no neutral value rests at its minimum. Either bound is allowed.
        EXPECT_THAT(control.neutral.value_or(control.min),
                    testing::AllOf(testing::Ge(control.min), testing::Le(control.max)));
    }
    // Each excuse must name exactly one move, so an excuse for a tag that was renamed or removed
    // fails here.
    for (const auto* excuses : {&package.trial.inert, &package.trial.notGradual}) {
        for (const auto& [tag, reason] : *excuses)
            EXPECT_EQ(std::ranges::count(moves, tag, &TrialMove::name), 1) << tag;
    }
}

TEST_P(PictureRules, NeutralIsExact) {
    const Picture neutral = TrialRun(package, portrait()).picture();
    // A package excused from neutrality has to prove that it needs the excuse by drawing something
    // visible, and the exact comparison is then skipped.
    if (!package.trial.noNeutral.empty()) {
        EXPECT_GE(compare(neutral, portrait().picture).worst, visibleChange) << "it draws nothing, or needs no excuse";
        return;
    }
    EXPECT_TRUE(matches(neutral, portrait().picture));

    // Just off neutral the shaders really run, which shows a jump that skipping them would hide.
    TrialRun run(package, portrait());
    for (const TrialMove& move : moves) {
        // A control that is not gradual may show its whole effect at the smallest step, so it
        // stays at neutral here.
        if (!package.trial.notGradual.contains(move.name))
            run.move(move, std::lerp(move.neutral, fullValueOf(move), 1e-4));
    }
    EXPECT_TRUE(matches(run.picture(), portrait().picture, 2));
}

TEST_P(PictureRules, EveryStrengthShowsAndGrows) {
    const Picture neutral = TrialRun(package, portrait()).picture();
    for (const TrialMove& move : moves) {
        if (package.trial.inert.contains(move.name)) continue;
        // A control with its neutral in the middle is tried both ways, and one that rests at an
        // end only towards the other end.
        for (const double end : {move.min, move.max}) {
            if (end == move.neutral) continue;
            SCOPED_TRACE(move.name + " towards " + std::to_string(end));
            const Difference full = compare(with(move, end), neutral);
            EXPECT_GE(full.worst, visibleChange);
            if (package.trial.notGradual.contains(move.name)) continue;
            // Between -1 and 1 with a neutral of 0, the half strength towards -1 is -0.5. Growth
            // is judged by the mean over the picture, because the worst pixel may already be at
            // its limit halfway.
            const Difference half = compare(with(move, (move.neutral + end) / 2), neutral);
            EXPECT_GT(half.mean, 0);
            EXPECT_GT(full.mean, half.mean);
        }
    }
}

TEST_P(PictureRules, AlphaSurvives) {
    Subject subject = portrait();
    const Picture opaque = subject.picture;
    // The colours stay and only alpha becomes 150, so a pass that writes full alpha is noticed.
    // They are read from the copy, as subject.picture is being replaced.
    subject.picture = makePicture({opaque.width, opaque.height},
                                  [&](int x, int y) { return Pixel(glm::ivec3(pixelAt(opaque, x, y)), 150); });
    const Difference alpha = compare(withEverythingOn(subject), subject.picture, Channels::Alpha);
    // A package may alter alpha only if it declares so, and one that declares it must really do
    // it.
    if (package.trial.makesAlpha.empty()) {
        EXPECT_LE(alpha.worst, 1) << alpha.where;
    } else {
        EXPECT_GT(alpha.worst, 1) << "it needs no excuse";
    }
}

TEST_P(PictureRules, SameInputGivesSameOutputWithOrWithoutSkipping) {
    // Two separate runs must agree to the last bit, so this catches chance differences as well as
    // wrongly skipped passes.
    EXPECT_TRUE(matches(withEverythingOn(portrait()), withEverythingOn(portrait(), {.skipUnchangedPasses = false}), 0));
}

TEST_P(PictureRules, SkippingChangesNoPixelOfAnyFrameWhileControlsMoveOneAtATime) {
    const auto frames = [&](Settings settings) {
        TrialRun run(package, portrait(), std::move(settings));
        run.conclude();
        std::vector<Picture> pictures;
        // In the first round each control leaves its starting value while the later ones still
        // rest. In the second each moves again with all the others on.
        for (const double share : {0.7, 0.4}) {
            for (const TrialMove& move : moves) {
                run.move(move, std::lerp(move.neutral, fullValueOf(move), share));
                // One frame is run after each move instead of settling, so a pass that is
                // refreshed a frame late shows up as a difference.
                run.player.runFrame();
                pictures.push_back(run.player.result());
            }
        }
        return pictures;
    };
    const std::vector<Picture> skipping = frames({});
    const std::vector<Picture> drawing = frames({.skipUnchangedPasses = false});
    // The loop reads both lists with one index, so a difference in length has to stop the test.
    ASSERT_EQ(skipping.size(), drawing.size());
    for (std::size_t frame = 0; frame < skipping.size(); ++frame) {
        EXPECT_TRUE(matches(skipping[frame], drawing[frame], 0)) << "frame " << frame;
    }
}

ZELVO_FOR_EACH_PACKAGE(PictureRules);

}  // namespace
}  // namespace zelvo::test
