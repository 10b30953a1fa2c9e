/*
 * Checks the black_white_level package in three ways: the numbers it sends to the "Lscript"
 * material, its behaviour with extreme values and resets, and the pixels it draws on a grey ramp.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

TEST(BlackWhiteLevel, SendsTheFittedCoefficients) {
    struct Case {
        std::string tag;
        double value;
        std::map<std::string, double> expected;
    };
    // The cases at 0 and -3 belong together: u_bX and u_bA are the same in both, so the fitted
    // coefficients stop at the end of the range, while u_black goes on as 2 * value - 1, from -1
    // to -7.
    const std::vector<Case> cases{
        {"white_level", 0.5, {{"u_wA", 1.272322}, {"u_wB", 1.197672}, {"u_wC", -0.484915}, {"u_wD", 0.2256388}}},
        {"black_level", 0.5, {{"u_bA", 0.0126324}, {"u_bX", 39.3714}, {"u_bC", -0.9757843}, {"u_bD", 0.119365}}},
        {"black_level", 0, {{"u_bX", 4.46248}, {"u_bA", -0.502644}, {"u_bG", 0.954031}, {"u_black", -1}}},
        {"black_level", -3, {{"u_bX", 4.46248}, {"u_bA", -0.502644}, {"u_black", -7}}},
        {"black_level", 1, {{"u_bX", 50.0512}}},
        {"white_level", 1, {{"u_wA", 3.248712}, {"u_wC", -3.0307}, {"u_white", 1}, {"u_wG", 0}}},
    };
    for (const auto& [tag, value, expected] : cases) {
        // A new rig for each case, so that no level carries over from the one before.
        Rig rig("black_white_level");
        rig.set(tag, value).frames();
        for (const auto& [name, number] : expected)
            EXPECT_NEAR(rig.real("Lscript", name), number, 1e-4) << name << value;
    }
}

TEST(BlackWhiteLevel, StaysFiniteFarOutOfRangeAndResetsOnTwoArgumentsOnly) {
    Rig rig("black_white_level");
    rig.set("white_level", 1e30).set("black_level", -1e30).frames();
    for (const auto& [name, value] : rig.material("Lscript")) EXPECT_TRUE(std::isfinite(*value.number())) << name;

    // Neither of these two forms may reset the levels, so u_white is still above 0 afterwards. The
    // plain set() below is the form that does.
    rig.play(R"({"intensity": ["reset_params", 0]}, {"set": ["reset_params", 1], "kind": "composer"}, {"frames": 1})");
    EXPECT_GT(rig.real("Lscript", "u_white"), 0);
    rig.set("reset_params", 1).frames();
    EXPECT_EQ(rig.real("Lscript", "u_white"), 0);
    EXPECT_EQ(rig.real("Lscript", "u_black"), 0);
}

TEST(BlackWhiteLevel, EachLevelMovesItsOwnEnd) {
    // Column x of the ramp holds grey x. The white level has to lift column 200 by more than 10
    // and leave column 40 within 1 of its value.
    const Picture white = Rig("black_white_level", greyRamp()).set("white_level", 0.8).picture();
    EXPECT_GT(pixelAt(white, 200, 0).g, 210);
    EXPECT_NEAR(pixelAt(white, 40, 0).g, 40, 1);
    // The mirror case: column 0 rises from 0 to above 20, while column 215 stays.
    const Picture black = Rig("black_white_level", greyRamp()).set("black_level", 0.8).picture();
    EXPECT_GT(pixelAt(black, 0, 0).g, 20);
    EXPECT_NEAR(pixelAt(black, 215, 0).g, 215, 1);
}

}  // namespace
}  // namespace zelvo::test
