/*
 * Sends liquefy messages to the package and checks the pushed picture, the undo history and the
 * log. A stroke is a start, an add and a finish message, in that order, with frames run after the
 * start and after the finish. Mode 0 shows its result at once, while mode 1 needs a further blend
 * message.
 */
#include "reshape/liquefy.h"

#include "reshape/flow_probe.h"

namespace zelvo::test {
namespace {

// Returns the rig so that calls nest; they take effect from the innermost outwards, as in
// message(stroke(...), "blend").
Rig& message(Rig& rig, const std::string& key, const std::string& body = "{}") {
    rig.player.send(events::Message{"effect_manual_liquefy_" + key, body});
    return rig;
}

/// From the left to the middle at a height from -1 to 1.
Rig& stroke(Rig& rig, int mode, double y, double size = 40, const std::string& tool = R"("type": 3,)") {
    const std::string head = R"({"mode": )" + std::to_string(mode);
    const std::string height = std::to_string(y);
    // Positions run from -1 to 1 across the picture, so -0.3 is 0.35 of the width and 0 is its
    // middle: the stroke is 0.15 of the width long.
    message(rig, "start", head + R"(, "pos_x": -0.3, "pos_y": )" + height + "}").frames();
    // `tool` is spliced in as raw JSON and must bring its own trailing comma; an empty one leaves
    // the key out and the body valid.
    message(rig, "add",
            head + R"(, "size": )" + std::to_string(size) + R"(, "intensity": 0.8, "hardness": 1, )" + tool +
                R"("begin_x": -0.3, "end_x": 0, "begin_y": )" + height + R"(, "end_y": )" + height + "}");
    return message(rig, "finish", head + R"(, "pos_x": 0, "pos_y": )" + height + "}").frames();
}

double savedStates(Rig& rig) {
    ValueMap state;
    rig.component<LiquifyMesh>("Liquefy").describe(state);
    return state.real("@states");
}

TEST(Liquefy, AQuickStrokePushesWhatIsUnderTheFingerWithoutFolding) {
    FlowProbe probe("liquefy");
    stroke(probe.rig, 0, -0.5);
    // The expected push is intensity times stroke length in pixels: 0.8 * 0.15 * 256 is 30.72.
    EXPECT_NEAR(probe.look().moveAt({0.48, 0.25}).x, 0.8 * 0.15 * 256, 2);
    EXPECT_TRUE(probe.stillWhere([](int x, int y) { return y > 106 || x > 170; }));
    EXPECT_TRUE(probe.unfolded());
}

TEST(Liquefy, UndoRedoAndResetAreExactInBothModes) {
    for (const int mode : {0, 1}) {
        Rig rig("liquefy", colourfulPicture({200, 150}));
        std::vector<Picture> steps{rig.picture()};
        for (const double y : {-0.2, 0.1}) {
            message(stroke(rig, mode, y), "blend", y < 0 ? R"({"intensity": 1})" : R"({"intensity": 0.6})");
            steps.push_back(rig.picture());
        }
        EXPECT_FALSE(matches(steps[2], steps[1]));
        // Each pair is a message and the index of the picture expected after it. The second undo
        // at the start has nothing left to undo and changes nothing, and a reset can itself be
        // undone, back to step 2.
        const std::vector<std::pair<std::string, std::size_t>> walk{{"undo", 1}, {"undo", 0},  {"undo", 0}, {"redo", 1},
                                                                    {"redo", 2}, {"reset", 0}, {"undo", 2}};
        for (const auto& [key, step] : walk)
            EXPECT_TRUE(matches(message(rig, key).picture(), steps[step], 0)) << mode << key << step;

        stroke(message(message(rig, "undo"), "undo"), mode, 0.5);
        EXPECT_EQ(savedStates(rig), 1) << "the undone states are freed";
    }
}

TEST(Liquefy, AClassicStrokeShowsOnlyOnceItIsBlendedIn) {
    const Picture input = colourfulPicture({100, 100});
    Rig rig("liquefy", input);
    EXPECT_TRUE(matches(stroke(rig, 1, 0).picture(), input, 0));
    EXPECT_EQ(rig.component<LiquifyMesh>("Liquefy").brush.radius, 26);
    EXPECT_FALSE(matches(message(rig, "blend", R"({"intensity": 1})").picture(), input));
}

TEST(Liquefy, ClassicStrokesAreCutIntoSteps) {
    struct Case {
        double radius, length;
        std::vector<double> ends;
    };
    // Steps are half a radius, 32.5 for 65, and the last is shortened to land on the end. Long
    // drags are cut off: 300 at radius 65 stops at 130, and 200 at radius 325 stops at 150.
    const std::vector<Case> cases{{65, 100, {0, 32.5, 65, 97.5, 100}},
                                  {65, 300, {0, 32.5, 65, 97.5, 130}},
                                  {325, 200, {0, 150}},
                                  {325, 100, {0, 100}}};
    for (const auto& [radius, length, ends] : cases) {
        std::vector<double> along;
        for (const glm::dvec2 point : classicStrokePoints({0, 0}, {length, 0}, radius, {1000, 1000}))
            along.push_back(point.x);
        EXPECT_THAT(along, testing::Pointwise(testing::DoubleNear(1e-9), ends));
    }
    // A vanishing radius must still give a bounded number of points, here 1321.
    EXPECT_EQ(classicStrokePoints({0, 0}, {1e6, 0}, 1e-30, {9000, 9000}).size(), 660 * 2 + 1);
}

TEST(Liquefy, AnActionWithoutAToolIsAppliedLikeAnyOther) {
    for (const int mode : {0, 1}) {
        const Picture input = colourfulPicture({100, 100});
        Rig withTool("liquefy", input);
        Rig withoutTool("liquefy", input);
        const std::string blend = R"({"intensity": 1})";
        const Picture expected = message(stroke(withTool, mode, 0), "blend", blend).picture();
        const Picture got = message(stroke(withoutTool, mode, 0, 40, ""), "blend", blend).picture();
        // Two strokes that both did nothing would also agree, so the result must differ from the
        // input.
        EXPECT_FALSE(matches(got, input)) << mode;
        EXPECT_TRUE(matches(got, expected, 0)) << mode;
        EXPECT_TRUE(withoutTool.log.empty()) << mode;
    }
}

TEST(Liquefy, PausedWorkWaitsAndBadMessagesAreLogged) {
    const Picture input = colourfulPicture({100, 100});
    Rig rig("liquefy", input);
    message(message(rig, "add", "[1]"), "start", R"({"pos_x": "left", "pos_y": 0})");
    EXPECT_EQ(rig.log.size(), 2);
    // Strokes of size 0 and -5 leave the picture alone, yet each takes a saved state, hence the 2
    // below.
    EXPECT_TRUE(matches(stroke(stroke(rig, 0, 0, 0), 0, 0, -5).picture(), input, 0));

    stroke(message(rig, "state", R"({"enable": 0})"), 0, 0);
    EXPECT_TRUE(matches(rig.picture(), input, 0));
    EXPECT_EQ(savedStates(rig), 2);
    // A state message without "enable" resumes the work, and the waiting stroke is applied and
    // saved.
    EXPECT_FALSE(matches(message(rig, "state").picture(), input));
    EXPECT_EQ(savedStates(rig), 3);
}

}  // namespace
}  // namespace zelvo::test
