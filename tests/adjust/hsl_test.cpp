/*
 * Checks the hsl package through the parameters it keeps for each colour mode and through the
 * pixels it changes. The tests rely on Color_Mode choosing which mode the following Hue,
 * Saturation and Brightness values go to.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

TEST(Hsl, ScalesByTheLimitsOfTheSelectedModeBeforeAnyFrame) {
    Rig rig("hsl");
    const auto shift = [&](int mode) {
        return rig.material("SeekModeScript").get("hsl_param_" + std::to_string(mode - 1));
    };
    // No mode is chosen yet, so these go to mode 1. A control of 0.5 is neutral: with a hue limit
    // of 15, 0.75 gives (0.75 - 0.5) * 2 * 15 = 7.5.
    rig.set("Hue", 0.75).set("Saturation", 0.25);
    // The fraction is cut off, so 2.7 selects mode 2.
    rig.set("Color_Mode", 2.7).set("Hue", 1).set("Saturation", 1).set("Brightness", 0);
    rig.set("Color_Mode", 7).set("Hue", 0).set("Saturation", 1);
    EXPECT_EQ(shift(1), Value(glm::vec3(7.5, -50, 0)));
    EXPECT_EQ(shift(2), Value(glm::vec3(5, 50, -30)));
    EXPECT_EQ(shift(3), Value(glm::vec3(0)));
    EXPECT_EQ(shift(7), Value(glm::vec3(-0.2, 30, 0)));

    for (const double outside : {0.0, 8.0, -0.5, 1e30}) {
        // Mode 4 is chosen in between to show that a mode outside 1 to 7 goes back to mode 1 and
        // does not keep the last one. The hue of mode 1 then turns from 15 to -15.
        rig.set("Color_Mode", 1).set("Hue", 1).set("Color_Mode", 4).set("Color_Mode", outside).set("Hue", 0);
        EXPECT_EQ(shift(1), Value(glm::vec3(-15, -50, 0))) << outside;
    }
}

TEST(Hsl, EachModeGreysItsOwnColourAndNoOther) {
    // The swatch at index mode - 1 is the one that mode has to grey. The last is grey already and
    // must survive all six runs.
    const std::vector<Pixel> swatches{{220, 30, 30, 255}, {230, 125, 20, 255}, {220, 220, 30, 255}, {30, 200, 30, 255},
                                      {30, 80, 220, 255}, {170, 40, 210, 255}, {128, 128, 128, 255}};
    const Picture input = makePicture({int(swatches.size()), 1}, [&](int x, int) { return swatches[std::size_t(x)]; });
    for (int mode = 1; mode <= 6; ++mode) {
        const Picture result = Rig("hsl", input).set("Color_Mode", mode).set("Saturation", 0).picture();
        const Pixel own = pixelAt(result, mode - 1, 0);
        // Grey means equal channels; the sum of both differences may be 2 to allow for rounding.
        EXPECT_LE(std::abs(own.r - own.b) + std::abs(own.r - own.g), 2) << mode;
        EXPECT_TRUE(matches(result, input, 1, [&](int x, int) { return x != mode - 1; })) << mode;
    }
}

TEST(Hsl, SkinModeTakesSkinAndLeavesVividOrange) {
    // Both pixels have an orange hue, so the skin mode has to tell them apart by more than hue:
    // the left one must get brighter, the right one stay within 1.
    const Picture input =
        makePicture({2, 1}, [](int x, int) { return x == 0 ? Pixel(200, 150, 125, 255) : Pixel(255, 110, 0, 255); });
    const Picture result = Rig("hsl", input).set("Color_Mode", 7).set("Brightness", 1).picture();
    EXPECT_GT(pixelAt(result, 0, 0).g, 165);
    EXPECT_TRUE(matches(result, input, 1, [](int x, int) { return x == 1; }));
}

}  // namespace
}  // namespace zelvo::test
