/*
 * Checks the arithmetic behind the restoration pen without rendering: the size it works at, the
 * pixels its dabs cover and the limits on a stroke. Positions given to the stroke model are
 * fractions of the picture, while radii and extents are in pixels.
 */
#include "brush/restoration/stroke_model.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

using namespace restoration;
using testing::ElementsAre;

TEST(WorkingSize, FollowsThePictureOrItsLargestFace) {
    struct Case {
        Size input;
        std::optional<double> faceArea;
        Size expected;
    };
    // Without a face, 4000 by 3000 shrinks to a height of 1472, and 4000 * 1472 / 3000 = 1962.67
    // is cut to 1962. A face of 3 million pixels is brought down to 1 million, so both sides are
    // divided by the root of 3; a smaller face, or an area of 0, keeps the full size.
    for (const auto& [input, faceArea, expected] : std::vector<Case>{{{4000, 3000}, {}, {1962, 1472}},
                                                                     {{4000, 3000}, 800 * 1000, {4000, 3000}},
                                                                     {{4000, 3000}, 1500 * 2000, {2309, 1732}},
                                                                     {{4000, 3000}, 0, {4000, 3000}},
                                                                     {{1080, 1920}, {}, {1080, 1920}},
                                                                     {{16000, 300}, {}, {13653, 256}}}) {
        EXPECT_EQ(chooseWorkingSize(input, faceArea, {})->size, expected) << input.width << " x " << input.height;
    }
    // The shorter side has to be at least 256, otherwise there is no working size.
    EXPECT_FALSE(chooseWorkingSize({4000, 255}, {}, {}));
}

TEST(PaintedArea, CountsEachPixelOfItsDabsOnce) {
    // Both ends belong to an interval, so 6 to 7 touches 4 to 5 and 8 to 9 and joins them. The
    // gaps at 2 to 3 and 10 to 11 remain.
    EXPECT_THAT(mergePixelInterval({{0, 1}, {4, 5}, {8, 9}, {12, 12}}, {6, 7}),
                ElementsAre(PixelInterval{0, 1}, PixelInterval{4, 9}, PixelInterval{12, 12}));

    // At radius 10 the dabs lie 5 apart.
    int expected = 0;
    for (int pixel = 0; pixel < 60 * 60; ++pixel) {
        bool painted = false;
        for (int dab = 0; dab <= 8; ++dab)
            painted |= std::hypot(pixel % 60 - 3.3 - 3 * dab, pixel / 60 - 20 - 4 * dab) <= 10;
        expected += painted ? 1 : 0;
    }
    PaintedArea area;
    area.tryAddPaintedArea({}, {3.3, 20}, {60, 60}, 10, true);
    // With false the dab is only tried, so it must not add to the count.
    area.tryAddPaintedArea({}, {50, 10}, {60, 60}, 10, false);
    // The first dab is painted again here and must not count twice. The end lies a hair short of
    // 40 pixels away, so the result does not hang on how 40 / 5 rounds.
    area.tryAddPaintedArea(glm::dvec2(3.3, 20), {3.3 + 24 - 1e-9, 52 - 1e-9}, {60, 60}, 10, true);
    EXPECT_EQ(area.paintedPixelCount(), expected);

    // 256 * 192 = 49152 pixels is the most an area may hold; one more row is refused.
    EXPECT_TRUE(PaintedArea().tryAddPaintedArea({}, {0, 0}, {256, 192}, 400, true));
    EXPECT_FALSE(PaintedArea().tryAddPaintedArea({}, {0, 0}, {256, 193}, 400, true));
}

class Stroke : public testing::Test {
protected:
    std::vector<std::string> log;
    // Must stay below the log: its callback writes there, and members are built in the order they
    // are declared.
    StrokeModel model{{{1000, 1000}, {1000, 1000}}, 3, [this](const std::string& text) { log.push_back(text); }};
};

TEST_F(Stroke, IsShortenedAtItsLargestExtentAndGoesOnWithin) {
    model.addPoint({0.1, 0.5}, 10, true);
    EXPECT_FALSE(model.addPoint({0.103, 0.5}, 10, false));
    // The first dab starts at pixel 90. An extent of 245 pixels ends at 334, and taking off the
    // radius of 10 leaves 324.
    EXPECT_NEAR(model.addPoint({0.9, 0.5}, 10, false)->x, 0.324, 0.0003);
    EXPECT_FALSE(model.addPoint({0.95, 0.5}, 10, true));
    EXPECT_TRUE(model.addPoint({0.2, 0.6}, 10, false));
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("shortened")));
}

TEST_F(Stroke, WarnsOnceOfADabThatIsTooLarge) {
    EXPECT_FALSE(model.addPoint({0.5, 0.5}, 200, true));
    EXPECT_FALSE(model.addPoint({0.6, 0.5}, 1e30, true));
    EXPECT_THAT(log, ElementsAre("stroke revision=3 reached max extent=245px"));
}

TEST_F(Stroke, HoldsAtMost256PointsAndKeepsItsCropInThePicture) {
    // With true, a point counts even where the pen has not moved, so equal points fill the stroke
    // up to its limit.
    for (int i = 0; i < 300; ++i) model.addPoint({1, 0}, 5, true);
    EXPECT_EQ(model.points().size(), 256);
    EXPECT_THAT(log, ElementsAre("stroke revision=3 reached max point count=256"));
    // Centred on the corner, the crop would stick out. It is moved inside instead: 1000 - 256 =
    // 744.
    EXPECT_THAT(model.payload(10), testing::HasSubstr("left=744;top=0;width=256;height=256;points=1.000000,0.000000|"));
}

}  // namespace
}  // namespace zelvo::test
