/*
 * Drives the combined panel of tone controls from two sides. The first tests read the values that
 * reach its passes; the later ones draw made-up pictures and measure tone, hue, smoothness and
 * edges in the result. A new rig for each tag and value keeps the controls from mixing. Where a
 * test limits how much a picture may change, a second check often asks for a least change, so that
 * a control that does nothing fails.
 */
#include <array>

#include "support/rig.h"

namespace zelvo::test {
namespace {

constexpr std::string_view panel = "combination-all";

TEST(TonePanel, RoutesEachControlWithItsSides) {
    Rig rig(panel, Size{1080, 1920});
    rig.set("brightness", 0.25)
        .set("fade", 0.25)
        .set("Internal_Structure", 0)
        .set("oilTexture", 0.5)
        .set("brilliance", 0.25);
    // Some controls are stretched from 0..1 to -1..1, so 0.25 becomes 2 * 0.25 - 1 = -0.5 and a
    // structure of 0 becomes -1. Fade and texture pass through as they are.
    EXPECT_EQ(rig.real("color_map", "intensityBrightness"), -0.5);
    EXPECT_EQ(rig.real("color_map", "intensityFade"), 0.25);
    EXPECT_EQ(rig.real("final", "intensityStructure"), -1);
    EXPECT_EQ(rig.real("final", "intensityTexture"), 0.5);
    EXPECT_EQ(rig.real("final", "baseTexHeight"), 1920);
    EXPECT_EQ(rig.real("Pass0", "ins"), 0.25);

    rig.play(R"({"frames": 12, "seconds": 1})");
    EXPECT_EQ(rig.real("Pass0", "iTime"), 12);
    rig.play(R"({"property": ["curTime", 2]}, {"frames": 1, "seconds": 1})");
    // Time counts on from the value that was put in: 2 and one step of a second make 3, not the 13
    // that the earlier frames would lead to.
    EXPECT_EQ(rig.real("Pass0", "iTime"), 3);
}

TEST(TonePanel, GrainTilesByAspectAndJumpsAtEverySixthEvent) {
    Rig rig(panel, Size{192, 108});
    std::vector<double> offsets;
    // The value is read after each event, so offsets[5] belongs to the sixth. It must hold through
    // the eleventh and change at the twelfth.
    for (int event = 1; event <= 12; ++event) offsets.push_back(rig.set("grain", 0.5).real("final", "random_x1"));
    // The two limits stand in the ratio of the picture's sides, 192 / 108 = 1.7778, so the grain
    // isn't stretched.
    EXPECT_NEAR(rig.real("final", "u_max"), 4.166656, 1e-6);
    EXPECT_NEAR(rig.real("final", "v_max"), 2.343744, 1e-6);
    const double first = offsets[5];
    EXPECT_GT(first, 0);
    EXPECT_THAT(offsets,
                testing::ElementsAre(0, 0, 0, 0, 0, first, first, first, first, first, first, testing::Ne(first)));
}

TEST(TonePanel, ControlsMoveTheRightTonesTheRightWay) {
    struct Case {
        std::string tag;
        double value;
        int level;
        glm::ivec3 direction;  // Per channel: down, still or up.
    };
    const std::vector<Case> cases{
        {"brightness", 1, 128, {1, 1, 1}},     {"brightness", 0, 128, {-1, -1, -1}}, {"exposure", 1, 60, {1, 1, 1}},
        {"contrast", 1, 60, {-1, -1, -1}},     {"contrast", 1, 200, {1, 1, 1}},      {"shadow", 1, 50, {1, 1, 1}},
        {"shadow", 1, 220, {0, 0, 0}},         {"highlight", 1, 205, {1, 1, 1}},     {"highlight", 0, 35, {0, 0, 0}},
        {"temperature", 1, 128, {1, 0, -1}},   {"tone", 1, 128, {1, -1, 1}},         {"fade", 1, 0, {1, 1, 1}},
        {"lightSensation", 1, 150, {1, 1, 1}}, {"vibrance", 1, 128, {0, 0, 0}},      {"brilliance", 1, 60, {1, 1, 1}},
    };
    for (const auto& [tag, value, level, direction] : cases) {
        const Picture result = Rig(panel, flatPicture({4, 4}, {level, level, level, 255})).set(tag, value).picture();
        const glm::ivec3 change = glm::ivec3(pixelAt(result, 1, 1)) - level;
        // Whole-number division drops anything under five levels: a change of 4 or -4 counts as
        // still, and 7 as up.
        EXPECT_EQ(glm::sign(change / 5), direction) << tag << " " << value << " at " << level << ": " << change.r;
    }
}

/// In degrees, from 0 to 360.
double hueOf(glm::dvec3 colour) {
    const double top = std::max({colour.r, colour.g, colour.b});
    // The colour must not be grey: a span of zero makes the division below NaN, and the averages
    // built on it would then fail their checks.
    const double span = top - std::min({colour.r, colour.g, colour.b});
    const double sextant = top == colour.r   ? (colour.g - colour.b) / span
                           : top == colour.g ? (colour.b - colour.r) / span + 2
                                             : (colour.r - colour.g) / span + 4;
    // Adding 360 first brings the reds that lean to blue into range: (200, 50, 100) gives a
    // sextant of -1/3, so -20 degrees, which becomes 340.
    return std::fmod(60 * sextant + 360, 360);
}

TEST(TonePanel, BrighteningKeepsTheHueOfSaturatedColours) {
    // Every hue in steps of ten degrees across, and from deep to light and from full to half saturation down.
    const Picture input = makePicture({36, 6}, [](int x, int y) {
        const double top = 0.35 + 0.1 * y;
        const double bottom = top * (y % 2 == 0 ? 0.1 : 0.45);
        // The middle channel rises through one sextant and falls through the next. At x = 7 this
        // is 1.167, so the middle stands 0.833 of the way up; in the second sextant green is on
        // top, and the hue comes out at 70 degrees.
        const double at = std::fmod(x * 10.0 / 60, 2);
        const double middle = bottom + (top - bottom) * (at < 1 ? at : 2 - at);
        const std::array<std::array<double, 3>, 6> sextants{{{top, middle, bottom},
                                                             {middle, top, bottom},
                                                             {bottom, top, middle},
                                                             {bottom, middle, top},
                                                             {middle, bottom, top},
                                                             {top, bottom, middle}}};
        const auto& c = sextants.at(std::size_t(x) / 6);
        return Pixel(glm::round(255.0 * glm::dvec3(c[0], c[1], c[2])), 255);
    });
    for (const char* tag : {"exposure", "brightness", "shadow", "highlight", "lightSensation"}) {
        const Picture result = Rig(panel, input).set(tag, 1).picture();
        double turn = 0;
        double lift = 0;
        for (int y = 0; y < input.height; ++y) {
            for (int x = 0; x < input.width; ++x) {
                const glm::dvec3 before(glm::ivec3(pixelAt(input, x, y)));
                const glm::dvec3 after(glm::ivec3(pixelAt(result, x, y)));
                // The remainder takes the short way round the circle, so hues of 359 and 1 differ
                // by 2 degrees and not by 358.
                turn += std::abs(std::remainder(hueOf(after) - hueOf(before), 360.0));
                lift += (after.r + after.g + after.b - before.r - before.g - before.b) / 3;
            }
        }
        const double count = input.width * input.height;
        EXPECT_LT(turn / count, 1) << tag;
        // A control that left the picture alone would keep its hues perfectly, so it must also
        // lighten by more than 3 levels on average.
        EXPECT_GT(lift / count, 3) << tag;
    }
}

TEST(TonePanel, NoSaturationIsTheGreyOfTheSameLuma) {
    const Picture input = colourfulPicture({48, 32});
    const Picture grey = makePicture({48, 32}, [&](int x, int y) {
        const Pixel p = pixelAt(input, x, y);
        // The grey is rounded per pixel from the weighted sum of the channels; pure green, for
        // one, becomes 150.
        return Pixel(glm::ivec3(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b)), 255);
    });
    EXPECT_TRUE(matches(Rig(panel, input).set("saturation", 0).picture(), grey));
}

TEST(TonePanel, AGradientStaysSmoothAndInOrderAtEitherEndOfEveryToneControl) {
    constexpr int rows = 16;
    for (const char* tag :
         {"brightness", "contrast", "shadow", "highlight", "lightSensation", "exposure", "brilliance"}) {
        for (const double value : {0.0, 1.0}) {
            const Picture result = Rig(panel, greyRamp(rows)).set(tag, value).picture();
            for (int x = 1; x < 256; ++x) {
                // Averaged over the 16 rows, a drop of one level in one row counts 1/16. Three
                // such drops, 0.1875, still pass the limit of 0.2, and four don't. The upper limit
                // catches visible bands.
                double rise = 0;
                for (int y = 0; y < rows; ++y)
                    rise += double(pixelAt(result, x, y).g - pixelAt(result, x - 1, y).g) / rows;
                ASSERT_THAT(rise, testing::AllOf(testing::Gt(-0.2), testing::Lt(4)))
                    << tag << " " << value << " at " << x;
            }
        }
    }
}

TEST(TonePanel, StructureRaisesTextureWithoutAHaloAtAnEdge) {
    // Dark on the left and light on the right; the lower half has stripes.
    const Picture input = makePicture({240, 240}, [](int x, int y) {
        return Pixel(glm::ivec3((x < 120 ? 60 : 190) + (y < 120 ? 0 : x / 3 % 2 * 12)), 255);
    });
    const Picture result = Rig(panel, input).set("Internal_Structure", 1).picture();
    // Column 184 lies on a light stripe and 181 on a dark one, 12 levels apart in the input, so
    // the contrast must nearly double.
    EXPECT_GT(pixelAt(result, 184, 200).g - pixelAt(result, 181, 200).g, 22);
    // The rows down to 99 have the edge but no stripes, and end 20 rows above the first stripe so
    // that its effect doesn't reach the check. A halo would show here as a change of more than 9
    // levels.
    EXPECT_TRUE(matches(result, input, 9, [](int, int y) { return y < 100; }));
}

TEST(TonePanel, SharpnessAndTextureLeaveCompressionBlocksAlone) {
    // On the left, the steps of a level or two at the seams of JPEG blocks; on the right, fine lines of ten.
    const Picture input = makePicture({800, 400}, [](int x, int y) {
        const int level = x < 400 ? (x / 8 + y / 8) % 2 * 2 : (x % 4 == 0) * 10;
        return Pixel(glm::ivec3(120 + level), 255);
    });
    // The two areas leave out eight columns on either side of the join at 400, where the filter
    // sees both patterns at once.
    const Area left = [](int x, int) { return x < 392; };
    const Area right = [](int x, int) { return x >= 408; };
    for (const char* tag : {"sharp", "oilTexture"}) {
        SCOPED_TRACE(tag);
        const Picture result = Rig(panel, input).set(tag, 1).picture();
        EXPECT_TRUE(matches(result, input, 1, left));
        EXPECT_GT(compare(result, input, Channels::Colour, right).worst, 3);
    }
}

}  // namespace
}  // namespace zelvo::test
