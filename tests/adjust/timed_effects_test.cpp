/*
 * Runs time-driven and size-driven effects for a set number of frames, then compares either the
 * values that their scripts sent to the passes or the finished picture. Order matters throughout,
 * as the scripts carry time and the largest size seen from one step to the next.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

TEST(DynamicColor, LoopsOverThreeSecondsOrTheClip) {
    Rig rig("zv_dynamic_effect_color");
    // The figures fit a clock at twice the speed: seven steps of 0.5 s make 7, which is 1 past two
    // loops of 3. With is_video set, 14 s more make 1 + 28 = 29, which is 9 in a loop of 10. So
    // the later video_time of 0 must not replace the 10.
    rig.set("Internal_Speed", 1).set("video_time", 10).set("video_time", 0).play(R"({"frames": 7, "seconds": 0.5})");
    EXPECT_EQ(rig.real("SeekModeScript", "elapsedTime"), 1);
    rig.set("is_video", 1).play(R"({"frames": 1, "seconds": 14})");
    EXPECT_EQ(rig.real("SeekModeScript", "elapsedTime"), 9);
}

TEST(DynamicOpen, ClearsToTheExactPictureAndStopsWhereTheAppPutsIt) {
    const Picture input = colourfulPicture({64, 48});
    Rig rig("zv_dynamic_effect_open", input);
    EXPECT_FALSE(matches(rig.set("Internal_Intensity", 0.5).picture(), input));
    EXPECT_EQ(rig.real("Pass0", "blurSize"), 4);
    EXPECT_TRUE(matches(rig.frames(62).picture(), input, 0));

    rig.set("video_time", 2).play(R"({"property": ["curTime", 2.5]}, {"frames": 5})");
    // This comes to 0.5, an eighth of the full size of 4.
    EXPECT_EQ(rig.real("SeekModeScript", "blurSize"), (1 - 1.75 / 2) * 4);
}

TEST(ImageBlur, IsAGaussianThatFollowsThePictureSize) {
    for (const int side : {100, 400}) {
        const Picture edge =
            makePicture({side, side}, [&](int x, int) { return Pixel(glm::ivec3(x < side / 2 ? 0 : 255), 255); });
        const Picture expected = makePicture({side, side}, [&](int x, int) {
            // The blur's sigma is 2% of the side, so 2 pixels at 100 and 8 at 400. At x = 50 of
            // 100 the pixel centre lies 0.25 sigma past the edge, which gives 153.
            const double sigmas = ((x + 0.5) / side - 0.5) / 0.02;
            return Pixel(glm::ivec3(std::lround(127.5 * (1 + std::erf(sigmas / std::sqrt(2))))), 255);
        });
        EXPECT_TRUE(
            matches(Rig("zv_image_effect_gaussBlur", edge).set("Internal_Intensity", 1).picture(), expected, 3));
    }
}

TEST(ImageSharp, KnowsAPreviewByTheLargestPictureItHasSeen) {
    Rig rig("zv_image_effect_sharp", Size{100, 80});
    rig.set("Internal_Intensity", 0.25)
        .set("Internal_Horizontal", 0)
        .frames()
        .player.setInput(colourfulPicture({50, 40}));
    // This is 2 to the power 0.4, where 2 is the largest width seen, 100, over the present 50.
    EXPECT_NEAR(rig.frames().real("Pass1", "inputScale"), 1.319508, 1e-6);
    EXPECT_EQ(rig.real("Pass0", "inputWidth"), 100);
    EXPECT_EQ(rig.real("Pass1", "strength"), 2.5);
    EXPECT_EQ(rig.real("SeekModeScript", "offset_x"), -0.2);
}

}  // namespace
}  // namespace zelvo::test
