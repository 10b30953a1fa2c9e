/*
 * Checks the color_curve package, which gets its curves as JSON text in a cache event or as single
 * events. One test compares the picture with a curve worked out independently, one checks curves
 * that change nothing and partial strength, and the others look at which source of a value wins
 * and at how unfit values are treated.
 */
#include <sstream>

#include "support/rig.h"

namespace zelvo::test {
namespace {

using Points = std::vector<glm::vec2>;

// Takes the bare members of the JSON object and wraps them into the cache event, so the tests
// spell out only what differs.
std::string describing(const std::string& members) {
    return R"({"cache": ["ZVCurveJsonValue", {)" + members + "}]}";
}

/// By walking the chain in small steps.
double chainAt(const Points& chain, double x) {
    // Neighbouring cubic segments share an anchor, hence the step of 3. With 46 points, first runs
    // from 0 to 42, which gives 15 segments between 16 anchors.
    for (std::size_t first = 0; first + 3 < chain.size(); first += 3) {
        // The step is a power of two, so t is exact in float and the loop does reach 1.
        for (float t = 0; t <= 1; t += 1.0F / 4096) {
            const float s = 1 - t;
            const glm::vec2 point = s * s * s * chain[first] + 3 * s * s * t * chain[first + 1] +
                                    3 * s * t * t * chain[first + 2] + t * t * t * chain[first + 3];
            // Returns the first sample that reaches x, which needs a chain whose x never falls. An
            // x left of the chain gets the height of its first point, and one right of it the
            // height of the last.
            if (point.x >= x) return point.y;
        }
    }
    return chain.back().y;
}

TEST(ColorCurve, FollowsAChainOfSixteenAnchors) {
    Points chain;
    std::ostringstream list;
    for (int i = 0; i < 46; ++i) {
        const float x = 0.1F + 0.8F * float(i) / 45;
        // The first handle of each segment moves 0.01 to the right, less than the spacing of 0.8 /
        // 45, about 0.018, so x still rises from point to point.
        chain.emplace_back(x + (i % 3 == 1 ? 0.01F : 0), 0.1F + 0.8F * x + 0.08F * std::sin(float(i) * 0.6F));
        list << (i > 0 ? "," : "") << chain.back().x << "," << chain.back().y;
    }
    for (const std::string channel : {"y", "g"}) {
        Rig rig("color_curve", greyRamp());
        rig.play(describing("\"" + channel + "PointsCount\": 46, \"" + channel + "Points\": [" + list.str() + "]"));
        const Picture expected = makePicture({256, 4}, [&](int x, int) {
            const int level = int(std::lround(255 * chainAt(chain, x / 255.0)));
            // The "y" curve acts on all three channels, the "g" curve on green alone.
            return channel == "y" ? Pixel(level, level, level, 255) : Pixel(x, level, x, 255);
        });
        EXPECT_TRUE(matches(rig.picture(), expected)) << channel;
    }
}

TEST(ColorCurve, DefaultAndEmptyCurvesChangeNothingAndAStrengthMixes) {
    const Picture input = colourfulPicture({64, 64});
    Rig rig("color_curve", input);
    EXPECT_TRUE(matches(rig.picture(), input));
    // An empty list, or a count without a list, must leave the channel as it was.
    EXPECT_TRUE(matches(rig.play(describing(R"("rPoints": [], "bPointsCount": 10)")).picture(), input));
    // This curve sends all of red to 0, so at a strength of 0.5 half of the input's red must
    // remain.
    rig.play(describing(R"("rPoints": [0, 0, 0.3, 0, 0.6, 0, 1, 0], "intensityR": 0.5)"));
    EXPECT_NEAR(pixelAt(rig.picture(), 0, 32).r, pixelAt(input, 0, 32).r / 2.0, 1);
}

TEST(ColorCurve, TheDescriptionHoldsOverEventsForItsOwnKeysOnly) {
    Rig rig("color_curve");
    // The 7 points of "y" mean 3 anchors, at 0, 3 and 6. The fifth number of "gPoints" has no
    // partner and drops out, which leaves two points.
    rig.play(describing(R"("intensityR": 0, "yPointsCount": 7, "gPoints": [0, 1, 1, 0, 0.5], "intensityG": null)"));
    rig.play(R"({"frames": 1}, {"intensity": ["intensityR", 0.7]}, {"intensity": ["intensityG", 0.4]})");
    // No frame has run since the event, so its 0.7 still shows. After the next frame the described
    // 0 is back, whereas green keeps 0.4, because null describes nothing.
    EXPECT_EQ(rig.real("SeekModeScript", "intensityR"), 0.7);
    rig.play(R"({"set": ["intensityB", 0.2], "kind": "composer"}, {"frames": 1})");
    EXPECT_EQ(rig.real("SeekModeScript", "intensityR"), 0);
    EXPECT_EQ(rig.real("SeekModeScript", "intensityG"), 0.4);
    EXPECT_EQ(rig.real("SeekModeScript", "intensityB"), 1);
    EXPECT_EQ(rig.real("curveLUTY", "pointsNums"), 3);
    EXPECT_EQ(rig.real("curveLUTG", "pointsNums"), 2);
    EXPECT_EQ(rig.material("curveLUTG").get("controlPoints"), Value(Points{{0, 1}, {1, 0}}));
}

TEST(ColorCurve, AValueThatDoesNotFitIsLoggedOnceAndOnlyThatKeyIgnored) {
    Rig rig("color_curve");
    // Three of these values do not fit: a text as a strength, a text among the points, and a count
    // of 49 where 46 is the longest chain used above.
    rig.play(describing(R"("intensityY": "strong", "rPoints": [0, "x"], "gPointsCount": 49, "intensityB": 0.5)"));
    // 94 numbers make 47 points, one more than those 46.
    rig.player.send(events::Intensity{"bPoints", std::vector<double>(94, 0.5)});
    rig.frames(3).play(R"({"cache": ["ZVCurveJsonValue", "[1"]})").frames(3);
    // Four unfit values and one text that is not valid JSON give five entries, although six frames
    // have run.
    EXPECT_EQ(rig.log.size(), 5);
    EXPECT_EQ(rig.real("SeekModeScript", "intensityY"), 1);
    EXPECT_EQ(rig.real("SeekModeScript", "intensityB"), 0.5);
    EXPECT_EQ(rig.real("curveLUTG", "pointsNums"), 2);
    // Neither blue nor luma received a usable list, so both must still hold the same default
    // points.
    EXPECT_EQ(rig.material("curveLUTB").get("controlPoints"), rig.material("curveLUTY").get("controlPoints"));
}

}  // namespace
}  // namespace zelvo::test
