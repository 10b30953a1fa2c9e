/*
 * Checks the pens that have an effect to themselves, brighten and structure, from their tags down
 * to the painted pixels. Tags fill a key table, touches fill a brush layer, and a blend material
 * joins the layer with the picture, so the tests look at whichever of these shows a rule most
 * directly. Costly inputs such as means and statistics are kept between frames, which is tested
 * through draw counts and graph nodes.
 */
#include "brush/canvas/brush_canvas.h"
#include "support/painting.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

// Prefix for the pen's keys. The name without the # is the switch, so the two are not
// interchangeable.
const std::string pen = "ZVBrightenPen#";

Material& blendOf(Rig& rig) {
    return *rig.component<KeyValueTable>("command_cam_entity").get("blendMaterial").valueOr<MaterialPtr>();
}

TEST(SinglePen, PaintsLargePicturesOnAHalfSizeCanvas) {
    // At 2002 by 2000 the canvas is halved and the largest stroke size with it, from 50 to 25. One
    // row less keeps both at full size.
    for (const auto& [picture, canvas, size] :
         {std::tuple{Size{2002, 2000}, Size{1001, 1000}, 25.0}, std::tuple{Size{2002, 1999}, Size{2002, 1999}, 50.0}}) {
        Rig rig("ZVBrightenPen", picture);
        // The second size is below the range and ends up as 1, while the largest size seen so far
        // stays in force.
        rig.set(pen + "brush_size", 50).frames().set(pen + "brush_size", -1).frames();
        EXPECT_EQ(rig.component<BrushLayer>("BrightenPen").resolution(), canvas);
        EXPECT_EQ(rig.component<BrushSettings>("BrightenPen").strokeSize, 1);
        EXPECT_EQ(rig.component<BrushSettings>("BrightenPen").maxStrokeSize, size);
    }
}

TEST(SinglePen, TakesItsOwnKeysTouchesOnlyWhileOnAndOneCommandAFrame) {
    Rig rig("ZVBrightenPen");
    const auto& table = rig.component<KeyValueTable>("BrightenPen");
    const auto& layer = rig.component<BrushLayer>("BrightenPen");
    // None of these turns the pen on: neither the prefix with an empty key, nor 0.5, nor the value
    // 1 sent over the composer channel below. The intensity of 3 is stored as given but reaches
    // the material as 1.
    rig.set(pen + "unknown", 1).set(pen, 1).set(pen + "brighten_intensity", 3).set("ZVBrightenPen", 0.5);
    rig.player.send(events::Set{"ZVBrightenPen", 1, events::Channel::Composer});
    paint(rig, {{0.5, 0.5}}).frames();
    EXPECT_TRUE(layer.empty());
    EXPECT_FALSE(table.has("unknown"));
    EXPECT_EQ(table.real("brighten_intensity"), 3);
    EXPECT_EQ(blendOf(rig).real("brightenStrength"), 1);
    EXPECT_EQ(blendOf(rig).real("uIsBrightenPenSkip"), 1);

    rig.set("ZVBrightenPen", 1);
    rig.feature().scene().scriptRunner().dispatch(TouchEvent(TouchPhase::Began, 0.5, 0.5));
    // The cancel ends the stroke yet keeps its paint, which gives the undo below something to take
    // back.
    touch(rig, Cancel, {0.6, 0.5}).frames();
    EXPECT_TRUE(rig.component<BrushCanvas>("BrightenPen").idle());
    EXPECT_EQ(blendOf(rig).real("uIsBrightenPenSkip"), 0);
    // Both commands arrive before one frame, and the value 0 triggers them too. The first frame
    // undoes and leaves the layer empty, the second brings the stroke back.
    rig.set(pen + "brush_undo", 0).set(pen + "brush_redo", 0).frames();
    EXPECT_TRUE(layer.empty());
    EXPECT_FALSE(rig.frames().component<BrushLayer>("BrightenPen").empty());
}

TEST(BrightenPen, BrightensUnderTheStrokeOnlyAndKeepsItsMeansUntilTold) {
    const Picture input = flatPicture({120, 80}, {100, 100, 100, 255});
    Rig rig("ZVBrightenPen", input);
    rig.set("ZVBrightenPen", 1).set(pen + "brush_size", 20);
    const Picture result = paint(rig, {{0.25, 0.25}, {0.75, 0.25}}).picture();
    EXPECT_GT(pixelAt(result, 60, 20).r, 120);
    EXPECT_TRUE(matches(result, input, 0, awayFrom({30, 20}, {90, 20}, 11)));
    EXPECT_TRUE(matches(rig.set(pen + "SkipRender", 0.2).picture(), input, 0));

    // Counts the draws for one picture. Setting the input again comes after the first count, so
    // its cost is included.
    const auto drawsAfter = [&](double cacheReset) {
        const std::size_t before = sessionOf(rig.player).graphics().counts().draws;
        rig.player.setInput(input);
        rig.set(pen + "SkipRender", 0).set(pen + "cache_reset", cacheReset).picture();
        return sessionOf(rig.player).graphics().counts().draws - before;
    };
    // At 0.3 the kept means are used and one draw is enough. At 0.6 they are taken anew, which
    // costs two more.
    EXPECT_EQ(drawsAfter(0.3), 1);
    EXPECT_EQ(drawsAfter(0.6), 3);
}

TEST(BrightenPen, LiftsColoursWithTheirHueAndAPalerShareOfColour) {
    const auto lumaOf = [](glm::dvec3 colour) { return glm::dot(colour, glm::dvec3(0.299, 0.587, 0.114)); };
    // Skin in shade, lit skin, sky and grass.
    for (const Pixel colour :
         {Pixel(120, 70, 45, 255), Pixel(213, 134, 91, 255), Pixel(60, 90, 140, 255), Pixel(30, 60, 20, 255)}) {
        SCOPED_TRACE(testing::PrintToString(colour));
        Rig rig("ZVBrightenPen", flatPicture({120, 80}, colour));
        rig.set("ZVBrightenPen", 1).set(pen + "brush_size", 20);
        const glm::dvec3 before(colour);
        const glm::dvec3 after(pixelAt(paint(rig, {{0.25, 0.5}, {0.75, 0.5}}).picture(), 60, 40));
        const double lift = lumaOf(after) / lumaOf(before);
        // Stops here if there is hardly any lift, since the limit on the scale below would then
        // say little.
        ASSERT_GT(lift, 1.05);
        // The difference from grey keeps its direction, so the hue stays; it grows less than the luma, since lifted
        // skin that kept its full share of colour would look orange.
        const glm::dvec3 chromaBefore = before - lumaOf(before);
        const glm::dvec3 chromaAfter = after - lumaOf(after);
        const double scale = glm::length(chromaAfter) / glm::length(chromaBefore);
        EXPECT_LT(glm::length(chromaAfter - scale * chromaBefore), 2.0);
        // Colour may grow by less than half as much as luma: with a lift of 1.2 the scale has to
        // stay under 1.1.
        EXPECT_LT(scale, 1 + 0.5 * (lift - 1));
    }
}

TEST(StructurePen, TakesTheStatisticsOnceAndAddsContrastUnderTheStroke) {
    const Picture input =
        makePicture({200, 200}, [](int x, int) { return Pixel(glm::ivec3(x / 3 % 2 * 20 + 110), 255); });
    Rig rig("ZVStructurePen", input);
    rig.play(R"({"analysis": false}, {"frames": 2})");
    EXPECT_EQ(blendOf(rig).real("algorithmReady"), 0);
    rig.play(R"({"analysis": {}})").set("ZVStructurePen", 1).set("ZVStructurePen#brush_size", 40);
    const Picture result = paint(rig, {{0.25, 0.25}, {0.75, 0.25}}).picture();
    EXPECT_EQ(blendOf(rig).real("histWidth"), 256);
    // Once the statistics are in, no graph node may go on running.
    for (const GraphNode& node : rig.host().graph().nodes()) EXPECT_FALSE(node.enabled) << node.name;
    EXPECT_GT(pixelAt(result, 100, 50).g - pixelAt(result, 103, 50).g, 32);
    EXPECT_TRUE(matches(result, input, 0, awayFrom({50, 50}, {150, 50}, 21)));
}

}  // namespace
}  // namespace zelvo::test
