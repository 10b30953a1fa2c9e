/*
 * Checks the manual reshape package twice over: through the fields its grid renderer derives from
 * the controls, and through the movement of pixels. The control reshape_type chooses what acts: 0
 * stretches a band, 1 slims and 2 expands a region. The renderer's fields are read by reference
 * and follow the controls only once frames have run.
 */
#include "reshape/flow_probe.h"
#include "reshape/grid_warp.h"

namespace zelvo::test {
namespace {

void setImage(Rig& rig, double width, double height) {
    rig.set("reshape_input_width", width).set("reshape_input_height", height);
}

void setRegion(Rig& rig, double left, double up, double right, double bottom) {
    rig.set("leftUpX", left).set("leftUpY", up).set("rightUpX", right).set("rightUpY", up);
    rig.set("leftBottomX", left).set("leftBottomY", bottom).set("rightBottomX", right).set("rightBottomY", bottom);
}

TEST(ReshapableGrid, MeasuresAgainstTheCentredImageOnceItHasASize) {
    Rig rig("ManualReshape_v1", Size{120, 160});
    const auto& grid = rig.component<GridWarpRenderer>("ReshapableGrid");
    setRegion(rig.set("reshape_type", 1), 10, 5, 60, 155);
    rig.frames();
    EXPECT_EQ(grid.canvasSize, glm::vec2(1));
    EXPECT_EQ(grid.quad[3], glm::vec2(0));
    setImage(rig, 100, 150);
    rig.frames();
    EXPECT_EQ(grid.canvasSize.x, 1.2F);
    // The 100 by 150 image sits centred in 120 by 160, at offset (10, 5). So x 60 becomes (60 -
    // 10) / 100 = 0.5, and y 5 becomes 1, as y is counted from the bottom here.
    EXPECT_THAT(grid.quad,
                testing::ElementsAre(glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(0.5, 1), glm::vec2(0.5, 0)));

    rig.set("reshape_type", 0).set("upY", 80).set("bottomY", 80).set("stretchHeightDiff", 15).frames();
    EXPECT_EQ(grid.upY, 0.5);
    EXPECT_EQ(grid.stretchDiff.y, 0) << "the band has no height";
    rig.set("bottomY", 20).frames();
    // The band now runs from 0.5 to 0.9, and 15 of 150 pixels is 0.1 of the image: 0.1 / 0.4 is
    // 0.25.
    EXPECT_EQ(grid.stretchDiff.y, 0.25);
}

TEST(ReshapableGrid, AChangeOfModeZeroesTheStrengthUntilASliderMoves) {
    Rig rig("ManualReshape_v1");
    const auto& grid = rig.component<GridWarpRenderer>("ReshapableGrid");
    rig.set("reshape_type", 1).set("ManualReshape_Slim", 0.75).set("ManualReshape_Stretch", 1).frames();
    EXPECT_EQ(grid.intensity, 0.25);
    // Setting the stretch to the 1 it already holds does not count as a move, so the strength
    // stays 0. Strength is the slider's distance from its middle at 0.5.
    rig.set("reshape_type", 0).set("ManualReshape_Stretch", 1).frames();
    EXPECT_EQ(grid.intensity, 0);
    rig.set("ManualReshape_Stretch", 0).frames();
    EXPECT_EQ(grid.intensity, -0.5);
}

TEST(GridWarp, SlimAndExpandStayInsideTheirRegion) {
    for (const auto& [type, tag, towards] :
         {std::tuple{1, "ManualReshape_Slim", 1.0F}, {2, "ManualReshape_Expand", -1.0F}}) {
        FlowProbe probe("ManualReshape_v1");
        setImage(probe.rig, 256, 256);
        setRegion(probe.rig.set("reshape_type", type).set(tag, 1), 32, 64, 160, 192);
        EXPECT_GE(probe.look().moveAt({0.27, 0.5}).x * towards, 3) << tag;
        EXPECT_TRUE(probe.stillWhere([](int x, int y) { return x < 32 || x >= 160 || y < 64 || y >= 192; })) << tag;
        EXPECT_TRUE(probe.unfolded());
    }
}

TEST(GridWarp, AStretchedBandPushesTheRestAsideUnchangedAndAShrunkOneLeavesNoGap) {
    FlowProbe probe("ManualReshape_v1");
    setImage(probe.rig, 256, 256);
    probe.rig.set("reshape_type", 0).set("upY", 100).set("bottomY", 180).set("stretchHeightDiff", 20);
    probe.rig.set("ManualReshape_Stretch", 1);
    // The band of 80 pixels grows by 20, so what lies above it moves up by 10 and what lies below
    // moves down by 10.
    EXPECT_EQ(probe.look().moveAt({0.5, 0.05}), glm::vec2(0, -10));
    EXPECT_EQ(probe.moveAt({0.1, 0.3}), glm::vec2(0, -10));
    EXPECT_EQ(probe.moveAt({0.5, 0.9}), glm::vec2(0, 10));
    probe.rig.set("ManualReshape_Stretch", 0);
    // Row 102 is just inside the band's top edge, and shrinking draws it down.
    EXPECT_GE(probe.look().moveAt({0.5, 0.4}).y, 8);
    EXPECT_TRUE(probe.unfolded());
}

}  // namespace
}  // namespace zelvo::test
