/*
 * Checks the mask shapes and the sticker, first by the values their sliders produce and then by
 * the alpha they leave in a picture. The geometry tests render on a flat canvas, so that a
 * difference can only come from the shape. Positions run from -1 to 1 with y upwards, while sizes
 * are shares of the picture.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

const Picture canvas = flatPicture({200, 100}, {10, 200, 90, 255});

TEST(Shapes, ScaleTheirValuesEachByItsOwnTable) {
    Rig triangle("triangle");
    EXPECT_EQ(triangle.material("Mask").get("u_size"), Value(glm::vec2(1)));
    triangle.set("width", 0.5).set("height", 0.5).set("rotation", 90).set("feather", 1).set("invert", 0.5);
    // Each half extent times the triangle's own boundary scale of 2 across and 2.25 down.
    EXPECT_EQ(triangle.material("Mask").get("u_size"), Value(glm::vec2(0.5 * 2.0, 0.5 * 2.25)));
    EXPECT_NEAR(triangle.real("Mask", "u_rotate"), 4.712389, 1e-6);
    EXPECT_EQ(triangle.real("Mask", "u_diff"), 0.5);
    // An invert of 0.5 still counts as off.
    EXPECT_EQ(triangle.real("Mask", "u_invert"), 0);

    Rig rect("rect", Size{108, 192});
    rect.set("width", 0.5).set("height", 0.5).set("roundCorner", 0.2).set("rotation", 90);
    // The radius depends on the picture's shape and is worked out when a frame runs, so it is
    // still 0 here.
    EXPECT_EQ(rect.real("Picture", "u_circleRadius"), 0);
    rect.frames();
    EXPECT_NEAR(rect.real("Picture", "u_rotate"), 7.853981, 1e-6);
    // In units of half the height, the half width is 0.5 * 108 / 192 = 0.28125. The corner takes
    // 0.2 of that, 0.05625, and its centre lies that far inside: 0.28125 - 0.05625 = 0.225 across
    // and 0.5 - 0.05625 = 0.44375 up.
    EXPECT_NEAR(rect.real("Picture", "u_circleRadius"), 0.05625, 1e-9);
    EXPECT_EQ(rect.material("Picture").get("u_circleCenter"), Value(glm::vec2(0.225, 0.44375)));
}

TEST(Shapes, FillTheirExtentAroundTheirCentreWithTheirOwnArea) {
    const std::map<std::string, double> sharesOfTheBox{
        {"rect", 1}, {"circle", 0.785}, {"triangle", 0.5}, {"star", 0.38}, {"heart", 0.634}};
    for (const auto& [name, share] : sharesOfTheBox) {
        Rig rig(name, canvas);
        const Picture result =
            rig.set("centerX", 0.4).set("centerY", 0.2).set("width", 0.4).set("height", 0.6).picture();
        const Picture none = flatPicture({200, 100}, {10, 200, 90, 0});
        // The centre is pixel (140, 40) and the box is 80 by 60 pixels, so it covers columns 100
        // to 180 and rows 10 to 70. One pixel is allowed for the rim.
        EXPECT_TRUE(matches(result, none, 0, [](int x, int y) { return x < 99 || x > 180 || y < 9 || y > 70; }))
            << name;
        // The mean alpha times the pixel count gives the covered area in pixels.
        EXPECT_NEAR(compare(result, none, Channels::Alpha).mean / 255 * 200 * 100, share * 80 * 60, 100) << name;
        EXPECT_TRUE(matches(result, canvas, 0, [](int x, int y) { return x == 140 && y > 22 && y < 55; })) << name;

        const Picture inverted = rig.set("invert", 1).picture();
        EXPECT_EQ(pixelAt(inverted, 140, 40).a, 0) << name;
        EXPECT_EQ(pixelAt(inverted, 5, 5).a, 255) << name;
    }
}

TEST(Shapes, TurnWithoutShearAndFeatherAlikeOnAllSides) {
    Rig rig("rect", canvas);
    const Picture turned = rig.set("width", 0.3).set("height", 0.4).set("rotation", 90).set("feather", 0.4).picture();
    // A box of 60 by 40 pixels turned by 90 degrees is 40 by 60, which is 0.2 of the width and 0.6
    // of the height.
    EXPECT_TRUE(matches(turned, rig.set("width", 0.2).set("height", 0.6).set("rotation", 0).picture()));
    for (const int beyond : {-4, 0, 3})
        EXPECT_NEAR(pixelAt(turned, 120 + beyond, 50).a, pixelAt(turned, 100, 80 + beyond).a, 1);
    EXPECT_THAT(pixelAt(turned, 123, 50).a, testing::AllOf(testing::Gt(10), testing::Lt(100)));
}

TEST(Shapes, ALongEllipseFeathersAsWideAtItsEndsAsAtItsSides) {
    // Half the picture's height is one unit, as for the centre and the size.
    const Picture result = Rig("circle", canvas).set("width", 0.8).set("height", 0.2).set("feather", 1).picture();
    const glm::dvec2 radii(1.6, 0.2);
    const auto alphaAt = [&](glm::dvec2 at) {
        // Converts to pixels with y downwards; the half pixel is taken off because samples sit at
        // pixel centres.
        const glm::dvec2 pixel = glm::dvec2(100, 50) + 50.0 * glm::dvec2(at.x, -at.y) - 0.5;
        const glm::ivec2 low(glm::floor(pixel));
        const glm::dvec2 share = pixel - glm::dvec2(low);
        const auto a = [&](int dx, int dy) { return double(pixelAt(result, low.x + dx, low.y + dy).a); };
        return glm::mix(glm::mix(a(0, 0), a(1, 0), share.x), glm::mix(a(0, 1), a(1, 1), share.x), share.y);
    };
    for (const double beyond : {0.05, 0.1, 0.2}) {
        // Points that far out along the outline's normal, from the end of the long axis round to the short one.
        const auto out = [&](double angle) {
            // The normal of an ellipse at this angle is (cos / a, sin / b), not the direction from
            // the centre.
            const glm::dvec2 normal = glm::normalize(glm::dvec2(std::cos(angle), std::sin(angle)) / radii);
            return alphaAt(radii * glm::dvec2(std::cos(angle), std::sin(angle)) + beyond * normal);
        };
        for (const double angle : {0.0, 0.1, 0.3, 0.8, 1.5707963})
            EXPECT_NEAR(out(angle), out(1.5707963), 3) << beyond << " out at " << angle;
        // Guards against a flat result, which would pass the comparison above: alpha must still
        // fall with distance.
        EXPECT_LT(out(0), alphaAt({radii.x + beyond / 2, 0}));
    }
}

TEST(Sticker, StaysInTheLowerRightCorner) {
    const Picture result = Rig("watermark_sticker", canvas).picture();
    EXPECT_TRUE(matches(result, canvas, 0, [](int x, int y) { return x < 184 || y < 84; }));
    EXPECT_GT(compare(result, canvas).worst, 150);
}

}  // namespace
}  // namespace zelvo::test
