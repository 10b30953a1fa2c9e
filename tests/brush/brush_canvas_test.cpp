/*
 * Checks the brush from the smoothing of touches to the painted mask, its undo history and the
 * memory it holds. Strokes and settings go in through the rig, and the picture that comes out is
 * compared with one computed or kept earlier. The settings make the picture equal the mask:
 * untouched pixels stay black and fully painted ones turn white. Order matters throughout, since a
 * setting applies to the strokes that follow it and undo steps back from the latest one.
 */
#include "brush/canvas/brush_canvas.h"

#include "support/painting.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

/// A white highlight on black shows the painted mask itself.
class Canvas : public testing::Test {
protected:
    const std::string pen = "ZVBrightenPen#";
    const Picture black = flatPicture({200, 100}, {0, 0, 0, 255});
    Rig rig{"ZVBrightenPen", black};
    // Refers to a component inside the rig, so the rig has to be declared first.
    BrushCanvas& canvas = rig.component<BrushCanvas>("BrightenPen");

    Canvas() {
        // In this picture of 200 by 100 a brush size of 20 paints a dab with a radius of 10
        // pixels.
        rig.set("ZVBrightenPen", 1).set(pen + "brighten_intensity", 0).set(pen + "brush_size", 20);
        for (const char* channel : {"colorR", "colorG", "colorB", "colorA"}) rig.set(pen + channel, 1);
    }
};

TEST_F(Canvas, AStrokeIsARoundEndedBandWhoseEdgeFollowsTheHardnessAtAnySpeed) {
    for (const double hardness : {0.0, 0.6, 1.0}) {
        const Picture band = makePicture({200, 100}, [&](int x, int y) {
            // The distance to the line from (40, 30) to (160, 30), which is the stroke in pixels.
            // Clamping x to its ends is what makes the ends round.
            const double fromAxis = std::hypot(x + 0.5 - std::clamp(x + 0.5, 40.0, 160.0), y + 0.5 - 30);
            // The edge fades from 10 times the hardness to the radius, widened by half a pixel on
            // both sides. With a hardness of 0.6 it runs from 5.5 to 10.5, so a pixel at a
            // distance of 8 is half covered and comes out as 128.
            const int grey = int(std::lround(255 * (1 - glm::smoothstep(10 * hardness - 0.5, 10.5, fromAxis))));
            return Pixel(grey, grey, grey, 255);
        });
        rig.set(pen + "brush_hardness", hardness).set(pen + "brush_clear", 1).frames();
        EXPECT_TRUE(matches(paint(rig, {{0.2, 0.3}, {0.8, 0.3}}, 0).picture(), band, 2));
        // Slowly, and back over itself.
        rig.set(pen + "brush_clear", 1).frames();
        // The same band is expected although the brush passes over parts of it twice, so soft
        // paint must not build up within a stroke.
        EXPECT_TRUE(
            matches(paint(rig, {{0.2, 0.3}, {0.21, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.4, 0.3}}).picture(), band, 2));
    }
}

TEST(StrokePath, FollowsACircleMoreCloselyThanTheLinesBetweenItsSamples) {
    StrokePointInput input({200, 200});
    float worst = 0;
    for (int sample = 0; sample < 12; ++sample) {
        input.addPoint({std::cos(sample * 0.5), std::sin(sample * 0.5)});
        const std::vector<glm::vec2> path = input.takePath(20);
        // The first three samples are not judged, as a curve needs some neighbours to follow.
        for (std::size_t i = 1; sample > 2 && i < path.size(); ++i) {
            // Measures the middle of each piece, where a chord strays furthest from the circle of
            // radius 100. Samples 0.5 radians apart, joined directly, would miss by 100 * (1 - cos
            // 0.25), about 3.1.
            worst = std::max(worst, std::abs(glm::length(path[i - 1] + path[i]) / 2 - 100));
        }
    }
    EXPECT_LT(worst, 0.6F) << "straight lines would be 3.1 off";
}

TEST_F(Canvas, UndoAndRedoAreExactThroughErasingAResetAndTheCanvasEdge) {
    std::vector<Picture> pictures{rig.picture()};
    pictures.push_back(paint(rig, {{-0.2, 0.1}, {0.7, 0.8}}).picture());
    pictures.push_back(paint(rig, {{0.1, 0.9}, {0.5, 0.4}, {1.3, 0.5}}).picture());
    // The second stroke passes through this point, so the eraser has paint to remove at pixel
    // (100, 40).
    pictures.push_back(paint(rig.set(pen + "brush_mode", 1), {{0.5, 0.4}}).picture());
    EXPECT_EQ(pixelAt(pictures.back(), 100, 40).r, 0);
    // Setting the reset is what triggers it, even with the value 0. It becomes a step in the
    // history like a stroke.
    pictures.push_back(rig.set(pen + "brush_mode", 0).set(pen + "canvas_reset", 0).picture());
    EXPECT_TRUE(matches(pictures.back(), black, 0));
    pictures.push_back(paint(rig, {{0.5, 0.5}}).picture());
    EXPECT_TRUE(matches(pictures.back(), black, 0, awayFrom({100, 50}, {100, 50}, 11))) << "the brush is back";
    EXPECT_EQ(pixelAt(pictures.back(), 100, 50).r, 255);
    expectExactHistory(rig, pen, pictures);

    rig.set(pen + "brush_undo", 1).frames();
    const Picture other = paint(rig, {{0.1, 0.1}}).picture();
    EXPECT_TRUE(matches(rig.set(pen + "brush_redo", 1).picture(), other, 0)) << "a new stroke drops what was undone";
}

TEST_F(Canvas, AStrokeWithoutAnEndCanBeUndoneAndRequestsWithinAFrameKeepTheirOrder) {
    const Picture first = touch(rig, Begin, {0.2, 0.5}).picture();
    // The second stroke begins while the first has had no end, and the size changes before a
    // picture is asked for. Three separate strokes must result, with the smaller size for the last
    // alone.
    touch(rig, Begin, {0.5, 0.5});
    paint(rig.set(pen + "brush_size", 4), {{0.8, 0.5}});
    rig.set(pen + "brush_undo", 1).frames();
    EXPECT_EQ(pixelAt(rig.player.result(), 160, 50).r, 0);
    // 5 pixels from the middle of the second dab: inside its radius of 10, but outside the 2 that
    // the later size would give.
    EXPECT_GT(pixelAt(rig.player.result(), 105, 50).r, 128) << "it keeps the size that it was painted with";
    EXPECT_TRUE(matches(rig.set(pen + "brush_undo", 1).picture(), first, 0));
    EXPECT_TRUE(matches(rig.set(pen + "brush_undo", 1).picture(), black, 0));
}

TEST_F(Canvas, TheOldestStrokesGiveUpTheirUndoAndKeepTheirPaint) {
    // Two crops of 24 by 24 pixels at 4 bytes each, 4608 bytes in all. The crop is the dab of 20
    // with a margin of 2 on each side.
    constexpr std::size_t dabBytes = 2 * 24 * 24 * 4;
    canvas.historyBytes = 2 * dabBytes;
    const Picture first = paint(rig, {{0.2, 0.5}}).picture();
    const Picture second = paint(rig, {{0.5, 0.5}}).picture();
    // Room for two dabs leaves the third stroke and the second to undo. The history therefore ends
    // at the first picture, not at the black one.
    expectExactHistory(rig, pen, {first, second, paint(rig, {{0.8, 0.5}}).picture()});
}

TEST_F(Canvas, AFinishedStrokeKeepsOnlyItsTwoCrops) {
    const auto objectsAfter = [&](int strokes) {
        for (int i = 0; i < strokes; ++i) paint(rig, {{0.1, 0.5}, {0.2, 0.02 * i}}).picture();
        // The extra frames let go of what is held for a short while, so that the count shows what
        // stays.
        rig.frames(8);
        return sessionOf(rig.player).graphics().counts().objects;
    };
    const std::size_t few = objectsAfter(2);
    // Twenty more strokes may add two objects each, and nothing else may grow with their number.
    EXPECT_LE(objectsAfter(20), few + 2 * 20);
}

}  // namespace
}  // namespace zelvo::test
