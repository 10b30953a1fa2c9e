/*
 * Drives the restoration and unify pens through touch events and set parameters, then checks the
 * picture, the stroke payload on the first graph node and the log. Most tests paint on a synthetic
 * skin whose two spots have known places and colours, so that a result can be compared with the
 * same skin without them. Tests of history gather a picture after each finished step and hand the
 * list to expectExactHistory, so the order in which pictures are pushed must be the order of the
 * edits.
 */
#include "support/painting.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;
using testing::HasSubstr;

// Parameter names are appended straight after the '#', as in restoration + "brush_size".
const std::string restoration = "ZVManualSkinRestorationPen#";
const std::string unify = "ZVManualSkinUnifiedPen#";
constexpr Size size{400, 300};
constexpr glm::vec2 leftSpot(0.25, 0.5);
constexpr glm::vec2 rightSpot(0.75, 0.5);

// Both spots come from one test: abs(x - 200) - 100 is zero at x = 100 and at x = 300, which are
// leftSpot and rightSpot in pixels. The x / 10 ramp makes the skin differ by column: at x = 100 it
// is (200, 160, 140), and the spot there, 50 darker, (150, 110, 90). The thresholds in the tests
// below rest on these numbers.
Picture skin(bool withSpots) {
    return makePicture(size, [&](int x, int y) {
        const bool spot = withSpots && std::hypot(std::abs(x - 200) - 100, y - 150) < 5;
        return Pixel(glm::ivec3(190, 150, 130) + x / 10 - (spot ? 50 : 0), 255);
    });
}

// Reads the first node only, so the graph must hold at least one. The result is empty as long as
// no stroke has been sent to it, or after a reset.
std::string payloadOf(Rig& rig) {
    return std::string(rig.host().graph().nodes().front().parameters.get("brush_stroke").text());
}

// The rig is built from the spotted picture, so `spotted` must stay declared before it: members
// are initialised in that order.
class Restoration : public testing::Test {
protected:
    const Picture spotted = skin(true);
    Rig rig{"manual_acne_v2", spotted};

    // An analysis that found no faces is still an answer, unlike the `false` that
    // NeverKeepsAHighlight plays, with which a stroke changes nothing.
    Restoration() { rig.play(R"({"analysis": {"faces": []}})").set(restoration + "brush_size", 24).frames(); }
};

TEST(RestorationPayload, GoesToTheNodeInTheFrameAfterTheLift) {
    Rig rig("manual_acne_v2", Size{4000, 3000});
    // The prefix stands twice here, and the size must still arrive: the payload below holds
    // size=100.000.
    rig.play(R"({"analysis": {"faces": []}})").set(restoration + restoration + "brush_size", 100);
    paint(rig, {{0.5, 0.5}, {0.52, 0.5}});
    EXPECT_EQ(payloadOf(rig), "");
    // The crop is a 256 pixel square of a working picture of 1962 x 1472: 256 / 1962 = 0.130479
    // and 873 / 1962 = 0.444954. Points are relative to the crop, so x = 0.5 becomes (981 - 873) /
    // 256 = 0.421875. The last point appears twice.
    EXPECT_EQ(payloadOf(rig.frames()),
              "revision=1;phase=2;size=100.000;mode=0;crop_x=0.444954128;crop_y=0.413043478;crop_w=0.130479103;"
              "crop_h=0.173913043;left=873;top=608;width=256;height=256;"
              "points=0.421875,0.500000|0.575156,0.500000|0.575156,0.500000");

    rig.set(restoration + "brush_size", 1000)
        .frames(12)
        .play(R"({"analysis": {"faces": [{"box": [0, 0, 0.1, 0.1]}]}})");
    // The face arrives only after the first stroke, and crop_w must still be the one from before
    // it.
    EXPECT_THAT(payloadOf(paint(rig.frames(), {{0.5, 0.5}}).frames()),
                testing::AllOf(HasSubstr("size=495.245;"), HasSubstr("crop_w=0.130479103;")))
        << "the radius is capped, and the working size frozen";

    // The undo at 0.3 must not displace the reset as the node's last command, and the unknown name
    // is logged without its prefix.
    rig.set(restoration + "canvas_reset", 1).set(restoration + "brush_undo", 0.3).set(restoration + "what", 1);
    EXPECT_EQ(payloadOf(rig), "");
    EXPECT_EQ(rig.host().graph().nodes().front().parameters.get("retouch_command").text(), "action=reset;revision=1");
    EXPECT_EQ(rig.log.back(), "unknown parameter: what value=1.000");
    EXPECT_THAT(rig.player.state(), testing::ContainsRegex("refreshes\": \\[\\s*2,\\s*2,\\s*1\\s*\\]"));
}

TEST_F(Restoration, RemovesSpotsAndHasAnExactHistoryThroughTheEraserAndAReset) {
    std::vector<Picture> pictures{rig.picture()};
    // Restored skin has a green of 160 here and the spot 110, so more than 170 can only come from
    // something drawn over the picture. This picture is not pushed, as a highlight is no step of
    // the history.
    EXPECT_GT(pixelNear(touch(rig, Begin, leftSpot).picture(), leftSpot).g, 170) << "the highlight";
    pictures.push_back(touch(rig, End, leftSpot).picture());
    // A brush of 24 reaches 12 pixels from the touch; the thirteenth allows for its edge.
    EXPECT_TRUE(matches(pictures.back(), spotted, 0, awayFrom({100, 150}, {100, 150}, 13)));
    pictures.push_back(paint(rig, {rightSpot}).picture());
    EXPECT_TRUE(matches(pictures.back(), skin(false), 2));

    pictures.push_back(
        paint(rig.set(restoration + "brush_mode", 1).set(restoration + "brush_size", 60), {leftSpot}).picture());
    EXPECT_TRUE(matches(pictures.back(), spotted, 1, [](int x, int) { return x < 200; }));
    // The reset counts as a step of its own, so its picture belongs in the list between the
    // strokes around it.
    pictures.push_back(rig.set(restoration + "brush_mode", 0).set(restoration + "canvas_reset", 1).picture());
    EXPECT_TRUE(matches(pictures.back(), spotted, 0));
    pictures.push_back(paint(rig, {rightSpot}).picture());
    EXPECT_TRUE(matches(pictures.back(), skin(false), 3, [](int x, int) { return x > 200; })) << "the brush is back";
    expectExactHistory(rig, restoration, pictures);
}

// Each round changes the mode, resets or undoes 0 to 3 frames after a lift, when the stroke may
// still be under way. The stroke must keep the mode it was drawn in, and the undo must take back
// just that stroke.
TEST_F(Restoration, LosesNothingHoweverSoonTheNextEventFollowsALift) {
    for (int gap = 0; gap < 4; ++gap) {
        SCOPED_TRACE(gap);
        paint(rig, {leftSpot}).frames(gap);
        paint(rig, {rightSpot - glm::vec2(0.02, 0), rightSpot}, 3).frames(gap);
        EXPECT_TRUE(matches(rig.set(restoration + "brush_mode", 1).picture(), skin(false), 2));
        paint(rig, {leftSpot}).frames(gap).set(restoration + "brush_mode", 0);
        // The eraser has brought the spot back: its red is 150, where restored skin has 200. The
        // redo below is told apart by the same two values.
        EXPECT_LT(pixelNear(rig.picture(), leftSpot).r, 160);

        const Picture before = rig.set(restoration + "canvas_reset", 1).picture();
        paint(rig, {leftSpot}).frames(gap).set(restoration + "brush_undo", 1);
        EXPECT_TRUE(matches(rig.picture(), before, 0));
        EXPECT_GT(pixelNear(rig.set(restoration + "brush_redo", 1).picture(), leftSpot).r, 190);
        // Puts the spots back, so that the next gap starts from the same picture.
        rig.set(restoration + "canvas_reset", 1).frames(gap);
    }
}

TEST_F(Restoration, NeverKeepsAHighlight) {
    touch(touch(rig, Begin, leftSpot).frames(), Cancel, leftSpot);
    // A lift with no touch before it, as the cancel has ended the first one.
    touch(rig, End, leftSpot).frames(3);
    EXPECT_TRUE(matches(rig.set(restoration + "brush_undo", 1).picture(), spotted, 0));
    rig.play(R"({"analysis": false})");
    EXPECT_TRUE(matches(paint(rig, {leftSpot}).picture(), spotted, 0));
}

TEST_F(Restoration, ItsStrokesLogTheirLife) {
    paint(rig, {leftSpot}).frames(3);
    std::vector<std::string> lives;
    std::ranges::copy_if(rig.log, std::back_inserter(lives), [](std::string_view line) {
        return line.starts_with("stroke_vek") || line.starts_with("stroke cache lifecycle");
    });
    // ElementsAre fixes both the order and the number of lines, so one stroke must start and
    // finish exactly one cycle.
    EXPECT_THAT(lives, testing::ElementsAre("stroke_vek module loaded", "stroke_vek module export ready",
                                            "stroke_vek.new called: construct=true", "stroke_vek constructor called",
                                            testing::StartsWith("stroke cache lifecycle started: undoTexCache=true"),
                                            testing::StartsWith("stroke cache lifecycle finished: strokeBBox=")));
}

TEST(RestorationOfALargePicture, RestoresFineTextureWithoutStripes) {
    // Threads finer than the working size can hold, and a spot on them: two pixels apart, where the reduction halves
    // the picture, and three, which a plain average over each working pixel lets through as coarse stripes.
    constexpr Size large{4000, 3000};
    constexpr glm::ivec2 centre{2000, 1500};
    for (const int spacing : {2, 3}) {
        SCOPED_TRACE("threads " + std::to_string(spacing) + " px apart");
        const Picture threads = makePicture(large, [&](int x, int y) {
            const bool spot = glm::distance(glm::vec2(x, y), glm::vec2(centre)) < 20;
            return Pixel(spot ? glm::ivec3(120, 80, 70) : glm::ivec3(190, 150, 130) - (x % spacing == 0) * 40, 255);
        });
        Rig rig("manual_acne_v2", threads);
        rig.play(R"({"analysis": {"faces": []}})").set(restoration + "brush_size", 60);
        const Picture restored = paint(rig.frames(), {{0.5, 0.5}}).picture();

        // Over each run of columns as wide as the threads' spacing they even out, and so must whatever the
        // restoration put there.
        constexpr int inside = 12;
        // Starting from the opposite ends of the range lets the first mean set both.
        int lightest = 0;
        int darkest = 255;
        for (int x = centre.x - inside; x < centre.x + inside; ++x) {
            int sum = 0;
            for (int y = centre.y - inside; y < centre.y + inside; ++y) {
                // A window as wide as the spacing holds exactly one dark thread wherever it
                // starts, so the threads themselves give equal means. The windows lie wholly
                // within the spot's radius of 20, the farthest pixel being about 18 from the
                // centre, so only restored pixels are measured.
                for (int column = x; column < x + spacing; ++column) sum += pixelAt(restored, column, y).g;
            }
            const int mean = sum / (2 * inside * spacing);
            lightest = std::max(lightest, mean);
            darkest = std::min(darkest, mean);
        }
        // Even threads average a green of 130 at a spacing of 2 and about 136 at 3, while the
        // untouched spot has 80.
        EXPECT_GT(darkest, 110) << "the spot is gone";
        EXPECT_LE(lightest - darkest, 3);
    }
}

TEST(RestorationOfASmallPicture, IsRefused) {
    // The height is one short of the 256 pixel crop seen in the payload test. Not even the
    // highlight may show.
    const Picture small = colourfulPicture({300, 255});
    Rig rig("manual_acne_v2", small);
    EXPECT_TRUE(matches(touch(rig, Begin, leftSpot).picture(), small, 0));
    EXPECT_EQ(payloadOf(touch(rig, End, leftSpot).frames(3)), "");
}

TEST(SkinUnify, EvensMoreWithEachPassAndHasAnExactHistory) {
    const Picture spotted = skin(true);
    Rig rig("ZV_SkinUnified_v1", spotted);
    rig.set(unify + "brush_size", 50).set("ZVManualSkinUnifiedPen", 1);
    std::vector<Picture> pictures{rig.picture()};
    const auto blemish = [](const Picture& picture) { return compare(picture, skin(false)).mean; };
    for (int pass = 0; pass < 3; ++pass) {
        pictures.push_back(paint(rig, {leftSpot, rightSpot}).picture());
        EXPECT_LT(blemish(pictures.back()), blemish(pictures.end()[-2]));
    }
    EXPECT_TRUE(matches(pictures.back(), spotted, 0, awayFrom({100, 150}, {300, 150}, 26)));
    pictures.push_back(paint(rig.set(unify + "brush_mode", 1), {leftSpot}).picture());
    EXPECT_EQ(pixelNear(pictures.back(), leftSpot), pixelNear(spotted, leftSpot));
    // The reset is expected to work with a value of 0 too, as is the undo at the end.
    pictures.push_back(rig.set(unify + "brush_mode", 0).set(unify + "canvas_reset", 0).picture());
    EXPECT_TRUE(matches(pictures.back(), spotted, 0));
    expectExactHistory(rig, unify, pictures);

    // All within one frame.
    for (int pass = 0; pass < 3; ++pass) paint(rig, {leftSpot, rightSpot}, 0);
    // pictures[2] is the state after two passes: three strokes within one frame must stay three
    // steps, of which the undo takes back one.
    EXPECT_TRUE(matches(rig.set(unify + "brush_undo", 0).picture(), pictures[2], 0));
}

TEST(InnerLoop, CarriesEditsOverAnEarlierPackageAndStartsAfreshOnAnotherPicture) {
    const auto chained = [](const std::vector<std::string>& packages, const Picture& input) {
        auto playback = std::make_unique<cli::Playback>(Settings{}, packages);
        playback->player.setAnalysis({.faces = std::vector<Face>{}});
        playback->player.setInput(input);
        return playback;
    };
    // The steps are spliced into a list, so `steps` must be non-empty and have no comma at its
    // end. Settling comes last, so the result is read once the work is done.
    const auto after = [](cli::Playback& playback, const std::string& steps) {
        playback.play(cli::parseSteps(steps + R"(, {"settle": true})"));
        return playback.player.result();
    };
    const auto both = chained({"camera_exposure", "manual_acne_v2"}, skin(true));
    const auto alone = chained({"camera_exposure"}, skin(true));
    const std::string dim = R"({"set": ["Internal_Filter", 0.4]})";
    const std::string darken = R"({"set": ["Internal_Filter", 0.3]})";
    // With nothing painted, the pen's package must leave the result of the one before it
    // untouched.
    EXPECT_TRUE(matches(after(*both, dim), after(*alone, dim), 0));

    after(*both, R"({"touch": [0, 0.25, 0.5]}, {"touch": [2, 0.25, 0.5]})");
    // An equal picture set anew must not drop the edit; the different one set further down must.
    both->player.setInput(skin(true));
    const Picture dark = after(*alone, darken);
    const Picture edited = after(*both, darken);
    EXPECT_TRUE(matches(edited, dark, 0, awayFrom({100, 150}, {100, 150}, 51)));
    // Compared in the same column, x = 100, where the ramp is equal but there is no spot.
    EXPECT_NEAR(pixelNear(edited, leftSpot).g, pixelAt(dark, 100, 100).g, 5);

    const std::string undo = R"({"set": ["ZVManualSkinRestorationPen#brush_undo", 1]})";
    for (cli::Playback* playback : {both.get(), alone.get()}) playback->player.setInput(colourfulPicture(size));
    // The undo must find nothing left from the former picture to bring back.
    EXPECT_TRUE(matches(after(*both, undo), after(*alone, undo), 0));
}

}  // namespace
}  // namespace zelvo::test
