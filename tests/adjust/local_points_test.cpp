/*
 * Checks how lists of edit points become shader values and pixels. The tests send whole lists to a
 * Rig, then read back either material properties or a rendered picture. A new list replaces the
 * earlier one for the same tag.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

TEST(LocalPoints, CopiesThePointsOfItsOwnTagsAndResetsTheFirstWhenNoneAreLeft) {
    Rig rig("localBCSS");
    rig.play(R"({"points": ["localContrast", [{"x": 0.1, "y": 0.2, "size": 0.5, "intensity": 0},
                                              {"x": 0.25, "y": 0.75, "size": 0.125, "intensity": 1}]]},
                {"points": ["localTone", [{"x": 0, "y": 0}]]})");
    const Material& pass = rig.material("contrast_alpha");
    EXPECT_EQ(pass.get("point2"), Value(glm::vec2(0.25, 0.75)));
    EXPECT_EQ(pass.real("scaleSize2"), 0.125);
    // The intensity of 0 sent above arrives as -1, while the 1 of the second point stays 1.
    EXPECT_EQ(pass.real("intensity1"), -1);
    EXPECT_EQ(pass.real("pointCount"), 2);
    EXPECT_FALSE(pass.has("maskFlag1"));
    EXPECT_EQ(rig.real("brightness_alpha", "pointCount"), 0);

    rig.play(R"({"points": ["localContrast", []]})");
    EXPECT_EQ(pass.real("pointCount"), 0);
    EXPECT_EQ(pass.real("intensity1"), 0.5);
    // The empty list puts only the first slot back, to 0.5; the second keeps its old value and the
    // count of 0 rules it out.
    EXPECT_EQ(pass.real("intensity2"), 1);
}

TEST(LocalPoints, APointActsInsideItsRoundAreaOnlyAndADroppedOneNotAtAll) {
    const Picture input = flatPicture({200, 100}, {120, 120, 120, 255});
    Rig rig("localBCSS", input);
    const events::EditPoint point{{0.25, 0.3}, 0.2F, 1};
    rig.player.send(events::EditPoints{"localBrightness", {point, {{0.8, 0.8}, 0.2F, 1}}});
    rig.player.send(events::EditPoints{"localBrightness", {point}});
    const Picture result = rig.picture();
    EXPECT_GT(pixelAt(result, 50, 30).g, 150);
    EXPECT_THAT(pixelAt(result, 62, 30).g, testing::AllOf(testing::Gt(130), testing::Lt(150)));
    EXPECT_NEAR(pixelAt(result, 62, 30).g, pixelAt(result, 50, 42).g, 1);
    // The point is at pixel (50, 30) with a radius of 0.2 * 100 = 20 pixels. The tolerance of 0
    // also covers the dropped point at (160, 80).
    EXPECT_TRUE(matches(result, input, 0, [](int x, int y) { return std::hypot(x - 50, y - 30) > 21; }));
}

TEST(LocalPoints, TheMaskTintsFlaggedPointsUpToTheSixteenth) {
    const Picture input = flatPicture({170, 10}, {120, 120, 120, 255});
    events::EditPoints edit{"localMask"};
    // Point i sits at column 10 * i + 5 and reaches 0.4 * 10 = 4 pixels, so neighbours do not
    // overlap.
    for (int i = 0; i < 17; ++i)
        edit.points.push_back({{(float(i) + 0.5F) / 17, 0.5}, 0.4F, 0.5, i == 3 ? 0.0F : 1.0F});
    Rig rig("localMask", input);
    rig.player.send(edit);
    const Picture result = rig.picture();
    for (int i = 0; i < 17; ++i) EXPECT_EQ(pixelAt(result, i * 10 + 5, 5).r > 150, i != 3 && i != 16) << i;
}

}  // namespace
}  // namespace zelvo::test
