/*
 * Checks how the degray package measures a picture and applies the result. The measurement comes
 * from an analysis node and reaches the pass along with the slider; these tests supply it by hand,
 * or let the node work on a picture veiled with artificial haze. Because the clear original is
 * known, the picture test can tell whether the effect moves towards it.
 */
#include "composition_effects/degray.h"

#include "support/rig.h"

namespace zelvo::test {
namespace {

/// A picture seen through haze of that thickness, from 0 to 1.
Picture hazy(const Picture& clear, double thickness) {
    const glm::dvec3 haze(205, 205, 212);
    Picture veiled = clear;
    // Steps over whole pixels and changes three of their four bytes, so alpha stays. At thickness
    // 0.4 a red of 100 moves to 100 + 0.4 * 105 = 142.
    for (std::size_t i = 0; i < veiled.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            veiled.rgba[i + c] =
                static_cast<std::uint8_t>(std::lround(std::lerp(clear.rgba[i + c], haze[c], thickness)));
        }
    }
    return veiled;
}

double meanDistance(const Picture& a, const Picture& b, const Area& area = {}) {
    return compare(a, b, Channels::Colour, area).mean;
}

TEST(Degray, HandsTheMeasurementAndTheStrengthToThePass) {
    Rig rig(degray::package(), Size{64, 48});
    // Stands in for the node's own measurement. Of these values the strength is halved on its way
    // to the pass, 0.8 to 0.4, while the other two arrive as they are.
    rig.player.setAnalysis({.nodes = {{"qv_script_0", {{"strength", 0.8}, {"human", 1.0}, {"tv", 0.25}}}}});
    rig.frames();
    EXPECT_DOUBLE_EQ(rig.real("Entity", "strength"), 0.4);
    EXPECT_EQ(rig.real("Entity", "human"), 1);
    EXPECT_EQ(rig.real("Entity", "tv"), 0.25);
    EXPECT_GT(rig.real("Entity", "alpha_s_full"), 0);
    EXPECT_EQ(rig.material("Entity").get("u_sliderInfos").valueOr<glm::vec4>(), glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(rig.material("Entity").texture("texture_curves")->size(), (Size{256, 1}));
    EXPECT_EQ(rig.material("Entity").texture("texture_source"), rig.feature().scene().input());

    // A frame without analysis keeps what the last one measured, and still takes the slider and the switches.
    rig.set("Internal_Size", 0.3);
    rig.component<degray::SeekModeScript>("SeekModeScript").setProperty("debug", true);
    rig.player.setAnalysis({.available = false});
    rig.frames();
    EXPECT_DOUBLE_EQ(rig.real("Entity", "strength"), 0.4);
    EXPECT_EQ(rig.material("Entity").get("u_sliderInfos").valueOr<glm::vec4>(), glm::vec4(0.3F, 0, 0, 0));
    EXPECT_EQ(rig.real("Entity", "debug"), 1);

    // A new input size must resize the texture that covers the picture, but not the curves, which
    // stay a table of 256 entries.
    rig.player.setInput(flatPicture({32, 40}, {90, 90, 90, 255}));
    rig.frames();
    EXPECT_EQ(rig.material("Entity").texture("texture_trans")->size(), (Size{32, 40}));
    EXPECT_EQ(rig.material("Entity").texture("texture_curves")->size(), (Size{256, 1}));
}

TEST(Degray, MeasuresOncePerPictureWhateverTheSlider) {
    Rig rig(degray::package(), hazy(colourfulPicture({64, 48}), 0.4));
    // The node has no result until a frame has run, so one is drawn before looking it up.
    rig.picture();
    const GraphNode* node = rig.host().graph().find({rig.host().effectName(), degray::node});
    ASSERT_NE(node, nullptr);
    const auto measured = node->result;
    ASSERT_TRUE(measured);
    rig.set("Internal_Size", 0.2).picture();
    rig.set("Internal_Size", 0.9).picture();
    // The slider only changes how the measurement is applied. Still finding the first result after
    // two more pictures shows that nothing was measured again.
    EXPECT_EQ(node->result, measured);
    EXPECT_GT(measured->info.real("strength"), 0.3);
}

TEST(DegrayPicture, GivesAHazyPictureItsContrastBackAndSparesSkin) {
    const Picture clear = colourfulPicture({96, 64});
    const Picture veiled = hazy(clear, 0.45);
    Rig rig(degray::package(), veiled);
    const Picture half = rig.set("Internal_Size", 0.5).picture();
    const Picture full = rig.set("Internal_Size", 1).picture();
    // Half strength must remove more than a fifth of the distance to the clear picture, and full
    // strength must come closer still. At 0 the veiled picture has to come back.
    EXPECT_LT(meanDistance(half, clear), 0.8 * meanDistance(veiled, clear));
    EXPECT_LT(meanDistance(full, clear), meanDistance(half, clear));
    EXPECT_TRUE(matches(rig.set("Internal_Size", 0).picture(), veiled));

    // Only the left half is skin, and it keeps part of its look.
    const auto withSkin = [&](int skinEnd) {
        Rig rig(degray::package(), veiled);
        const Picture skin = makePicture({96, 64}, [&](int x, int) { return Pixel{x < skinEnd ? 255 : 0, 0, 0, 255}; });
        rig.player.setAnalysis({.faces = std::vector{Face{.box = {0.3F, 0.3F, 0.3F, 0.3F}}}, .skinMask = skin});
        return rig.set("Internal_Size", 1).picture();
    };
    const Picture spared = withSkin(48);
    const Picture unspared = withSkin(0);
    // Four pixels on each side of the mask's edge at 48 are left out, as the effect may blend
    // there.
    const auto left = [](int x, int) { return x < 44; };
    const auto right = [](int x, int) { return x >= 52; };
    EXPECT_LT(meanDistance(spared, veiled, left), 0.7 * meanDistance(unspared, veiled, left));
    EXPECT_NEAR(meanDistance(spared, veiled, right), meanDistance(unspared, veiled, right), 0.5);
}

}  // namespace
}  // namespace zelvo::test
