/*
 * Drives the four makeup pens of one effect through tags and touches, then checks their settings,
 * log and pixels. A tag is a pen's name, alone to switch the pen or followed by # and a key to set
 * a value. The pens share one picture, so paint from one is input to the next, while settings and
 * history belong to each pen.
 */
#include "brush/canvas/brush_canvas.h"
#include "support/painting.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

TEST(MakeupPen, ReadsItsTags) {
    Rig rig("ZVMakeupPen");
    const auto& gloss = rig.component<KeyValueTable>("GlossPen");
    rig.set("ZVMakeupGlossPen#brush_size", 7).set("ZVMakeupGlossPen", 0.5);
    EXPECT_NE(gloss.real("brush_size"), 7) << "dropped while no pen is on";

    // Turns the colour pen on despite the path before its name. The doubled # still sets the gloss
    // value, and 0.5 does not switch the pen off, as the log of the later touch shows.
    rig.set("path/ZVMakeupColorPen", 1).set("ZVMakeupGlossPen##brush_size", 7).set("ZVMakeupColorPen", 0.5).frames();
    // A second # after the key makes the tag void, so the size stays 7. Of these three tags, just
    // the skin pen's leaves a line in the log.
    rig.set("ZVMakeupGlossPen#brush_size#more", 9).set("ZVMakeupSkinPen#blur_level", 1).set("ZVMakeupNoPen#key", 1);
    touch(rig, Move, {0.5, 0.5});
    EXPECT_EQ(gloss.real("brush_size"), 7);
    EXPECT_NE(rig.component<BrushSettings>("GlossPen").strokeSize, 7) << "applied only while it is on";
    EXPECT_THAT(rig.log, testing::ElementsAre("onComposerEvent() Invalid tagSkinPen#blur_level",
                                              "ColorPen onTouchEvent() no active stroke in system."));
}

TEST(MakeupPen, ShowsTheBlurForOneFrameAfterEachLevel) {
    Rig rig("ZVMakeupPen");
    const SceneEntity& blur = rig.entity("TessoGaussianBlur");
    rig.set("ZVMakeupGlossPen", 1);
    // The second level shows that the blur comes back after it has been hidden once.
    for (const double level : {12.0, 80.0}) {
        rig.set("ZVMakeupGlossPen#blur_level", level).frames();
        EXPECT_TRUE(blur.visible);
        EXPECT_EQ(blur.firstComponent<Script>()->fields.get("intensity"), Value(level));
        rig.frames();
        EXPECT_FALSE(blur.visible);
    }
}

TEST(MakeupPen, EachPenPaintsInPlaceKeepsItsPaintWhenOffAndHasItsOwnHistory) {
    const Picture input = flatPicture({160, 160}, {170, 140, 140, 255});
    Rig rig("ZVMakeupPen", input);
    Picture before = input;
    // The strokes lie at rows 20, 60, 100 and 140. Each reaches about 12 pixels to either side, so
    // none touches its neighbour's paint.
    for (float y = 20;
         const std::string pen : {"ZVMakeupSkinPen", "ZVMakeupColorPen", "ZVMakeupGlitterPen", "ZVMakeupGlossPen"}) {
        SCOPED_TRACE(pen);
        rig.set(pen, 1).set(pen + "#brush_size", 24);
        // A cancel adds no point and leaves the stroke open.
        touch(touch(touch(rig, Begin, {0.25, y / 160}), Cancel, {0, 0}), Move, {0.75, y / 160});
        const Picture after = rig.picture();
        EXPECT_GT(compare(after, before).worst, 6);
        EXPECT_TRUE(matches(after, before, 0, awayFrom({40, y}, {120, y}, 13)));
        expectExactHistory(rig, pen + "#", {before, after});
        // Switching the pen off must not remove its paint, so this picture is the starting point
        // for the next pen.
        before = rig.set(pen, 0).picture();
        EXPECT_TRUE(matches(before, after, 0));
        y += 40;
    }
}

TEST(MakeupPen, EarlierStrokesKeepTheirColour) {
    Rig rig("ZVMakeupPen", flatPicture({160, 80}, {150, 150, 150, 255}));
    // The frame after the dab comes before the colour change, which must then affect the second
    // dab alone.
    paint(rig.set("ZVMakeupColorPen", 1), {{0.25, 0.5}}).frames();
    rig.set("ZVMakeupColorPen#brush_color_r", 0).set("ZVMakeupColorPen#brush_color_b", 1);
    const Picture result = paint(rig, {{0.75, 0.5}}).picture();
    EXPECT_GT(pixelAt(result, 40, 40).r, pixelAt(result, 40, 40).b + 40);
    EXPECT_GT(pixelAt(result, 120, 40).b, pixelAt(result, 120, 40).r + 40);
}

TEST(MakeupPen, AnEditorShowsTheBrushAsARingThatFades) {
    const Picture black = flatPicture({100, 100}, {0, 0, 0, 255});
    Rig rig("ZVMakeupPen", black, {.editor = true});
    const StrokeIndicator& ring = rig.component<BrushCanvas>("SkinPen").indicator;
    rig.set("ZVMakeupSkinPen", 1).set("ZVMakeupSkinPen#brush_size", 40).frames();
    // Size 40 gives a radius of 20, and the ring lies just outside it: 22 pixels from the centre
    // is white, while the inner 18 stay black.
    EXPECT_EQ(pixelAt(rig.player.result(), 72, 50).r, 255);
    EXPECT_TRUE(matches(rig.player.result(), black, 0, [](int x, int y) { return std::hypot(x - 50, y - 50) < 18; }));
    // With the frame above this makes 40: the ring is still there at an alpha of 0.05, and one
    // frame later it is gone.
    rig.frames(39);
    EXPECT_TRUE(ring.shown);
    EXPECT_FLOAT_EQ(ring.colour.a, 0.05F);
    EXPECT_TRUE(matches(rig.frames().player.result(), black, 0));
    touch(rig, Begin, {0.25, 0.25}).frames();
    EXPECT_EQ(pixelAt(rig.player.result(), 25, 47).r, 255);
}

}  // namespace
}  // namespace zelvo::test
