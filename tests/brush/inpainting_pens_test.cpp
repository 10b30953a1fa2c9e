/*
 * Paints single dabs with two inpainting pens on a computed wall and compares the outcome with the
 * same wall drawn without its object. The restoration pen also exchanges flags and boxes with
 * another effect through the frame bundle, so those checks depend on which frame they look at.
 */
#include "support/painting.h"

namespace zelvo::test {
namespace {

constexpr glm::vec2 centre(0.5, 0.5);

Picture wall(bool withObject) {
    return makePicture({300, 200}, [&](int x, int y) {
        const bool object = withObject && std::hypot(x - 150, y - 100) < 10;
        return object ? Pixel(20, 20, 90, 255) : Pixel(120 + x / 4, 130 + y / 4, 110, 255);
    });
}

TEST(RemovalPen, FillsAnObjectFromItsSurroundings) {
    Rig rig("ZV_Removal_Pen", wall(true));
    const Picture removed = paint(rig.set("brush_size", 30), {centre}).picture();
    EXPECT_TRUE(matches(removed, wall(false), 3));
    // Size 30 reaches 15 pixels from the centre. One more is left for the edge, and beyond that no
    // value may change.
    EXPECT_TRUE(matches(removed, wall(true), 0, awayFrom({150, 100}, {150, 100}, 16)));
    expectExactHistory(rig, "", {wall(true), removed});
    EXPECT_EQ(pixelNear(rig.set("colorG", 1).set("colorA", 1).picture(), centre), Pixel(0, 255, 0, 255));
    EXPECT_TRUE(matches(paint(rig.set("colorA", 0).set("brush_size", 1000), {centre}).picture(), wall(true), 0))
        << "there is nothing left to fill from";
}

TEST(RestorationBrightenPen, RestoresBrightensAndShowsItsHighlightInAFeatureOfItsOwn) {
    Rig rig("ZV_Restoration_Brighten_v1", wall(true));
    rig.play(R"({"analysis": {"faces": []}})").set("colorA", 0.0005);
    const Picture restored = paint(rig, {centre}).picture();
    // The bare wall's green is about 130 + 100 / 4 = 155 here, so the spot must end near 161 to
    // 174: filled in and brightened.
    EXPECT_THAT(pixelNear(restored, centre).g - pixelNear(wall(false), centre).g,
                testing::AllOf(testing::Gt(5), testing::Lt(20)));
    EXPECT_FALSE(rig.feature(1).enabled());
    EXPECT_FALSE(rig.host().frameBundle().readFlag("ZV_restoration_drawed"));

    EXPECT_EQ(pixelNear(rig.set("colorR", 1).set("colorA", 1).picture(), centre), Pixel(255, 0, 0, 255));
    EXPECT_TRUE(rig.host().frameBundle().readFlag("ZV_restoration_drawed"));
    EXPECT_TRUE(matches(rig.set("colorA", 0).set("eraser", 1).picture(), wall(true), 0));
}

TEST(RestorationBrightenPen, TakesTheManualBoxOnceWithAMarginUnlessItPaintsItself) {
    Rig rig("ZV_Restoration_Brighten_v1");
    FrameBundle& bundle = rig.host().frameBundle();
    // Each call renders a frame first, so the three checks below see three successive frames.
    const auto cornerOfFinal = [&] {
        return rig.frames().component<MeshRenderer>("final").mesh->vertices()[3].position;
    };
    bundle.writeFlag("ZV_Manual_drawed", true);
    bundle.writeFloats("ZV_Manual_BBox", {-0.2F, -0.2F, 0.4F, 0.15F});
    paint(rig, {centre});
    // The frame that paints uses the full quad. The next takes the box, its corner (0.4, 0.15)
    // widened by 0.1, and uses it up.
    EXPECT_EQ(cornerOfFinal(), glm::vec3(1, 1, 0));
    EXPECT_EQ(cornerOfFinal(), glm::vec3(0.5, 0.25, 0));
    EXPECT_EQ(cornerOfFinal(), glm::vec3(1, 1, 0));
}

}  // namespace
}  // namespace zelvo::test
