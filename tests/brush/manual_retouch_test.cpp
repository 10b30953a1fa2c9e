/*
 * Checks the manual retouch effect: how tags become material values, which part of the picture a
 * stroke redraws, and that both rendering pipelines agree. The effect redraws just the box around
 * the newest piece of a stroke and publishes that box in the frame bundle, where the restoration
 * pen can read it; boxes also come back the other way. Reading a flag or box therefore makes sense
 * only after the frame that handles it.
 */
#include "support/painting.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;
using testing::FloatNear;
using testing::Pointwise;

TEST(ManualRetouch, ScalesItsTagsAndRunsTheBlurUntilAControlFollowsAFrame) {
    Rig rig("ZV_Manual");
    // The tags after ZV_BlurEnable arrive before the next frame, so they do not stop the blur. The
    // first tag sent after that frame does, whatever its name.
    rig.frames().set("ZV_BlurEnable", 1).set("ZV_RemovePouch", 0.5).set("ZV_MatteSkin", 1);
    EXPECT_EQ(rig.real("final", "removePouchIntensity"), 0.5);
    EXPECT_EQ(rig.real("final", "blackEyeSkinTextureIntensity"), 0.1);
    EXPECT_EQ(rig.real("final", "matteSkinRatioCoef"), 0.8);
    EXPECT_TRUE(rig.frames().feature(0).enabled());
    EXPECT_FALSE(rig.set("anything", 0).feature(0).enabled());
}

TEST(ManualRetouch, PublishesTheBoxOfEachIncrementUnlessItShowsTheHighlight) {
    Rig rig("ZV_Manual", Size{200, 100});
    FrameBundle& bundle = rig.host().frameBundle();
    // Renders a frame at each call, so the bundle has to be filled before the call and read after
    // it.
    const auto cornerOfFinal = [&] { return rig.frames().component<MeshRenderer>("final").mesh->vertices()[3]; };
    touch(rig.set("brush_size", 16), Begin, {0.25, 0.5}).frames();
    touch(rig, Move, {0.5, 0.5});
    EXPECT_NEAR(cornerOfFinal().texCoord.x, 0.55, 1e-6);
    // The box runs from the lower to the upper corner in coordinates from -1 to 1. The piece from
    // x 0.25 to 0.5 becomes -0.5 to 0, and a margin of 10 pixels adds 0.1 across the 200 pixel
    // width and 0.2 across the 100 pixel height.
    EXPECT_THAT(*bundle.readFloats("ZV_Manual_BBox"), Pointwise(FloatNear(1e-6F), {-0.6F, -0.2F, 0.1F, 0.2F}));

    bundle.writeFlag("ZV_restoration_drawed", true);
    bundle.writeFloats("ZV_restoration_BBox", {-0.5, -0.5, 0, 0});
    // The restoration box is taken as it stands, without a margin. Its flag is cleared by the same
    // frame, and the effect's own box falls back to zeros.
    EXPECT_EQ(cornerOfFinal().position, glm::vec3(0));
    EXPECT_FALSE(bundle.readFlag("ZV_restoration_drawed"));
    EXPECT_THAT(*bundle.readFloats("ZV_Manual_BBox"), testing::Each(0));

    touch(rig.set("colorA", 0.3), Move, {0.7, 0.5});
    // While the highlight shows, the whole quad is drawn and no box is announced.
    EXPECT_EQ(cornerOfFinal().position, glm::vec3(1, 1, 0));
    EXPECT_FALSE(bundle.readFlag("ZV_Manual_drawed"));
}

TEST(ManualRetouch, BothPipelinesRetouchAlikeAndOnlyUnderTheStroke) {
    const Picture input = portrait().picture;
    const auto retouched = [&](int textureUnits) {
        Rig rig("ZV_Manual", input, {.textureUnits = textureUnits});
        for (const Control& control : rig.package().declaration().controls) {
            if (control.neutral) rig.set(control.tag, 0.5);
        }
        Picture result = paint(rig, {{0.375, 0.4}, {0.625, 0.4}}).picture();
        // The number of texture units selects the pipeline, and only the one for 16 units raises
        // the flag. Without this check both runs could take the same path and agree for no good
        // reason.
        EXPECT_EQ(rig.host().frameBundle().readFlag("ZV_Manual_drawed"), textureUnits >= 16);
        return result;
    };
    const Picture single = retouched(16);
    EXPECT_GT(compare(single, input).worst, 10);
    EXPECT_TRUE(matches(single, input, 0, awayFrom({96, 120}, {160, 120}, 21)));
    EXPECT_TRUE(matches(retouched(8), single, 3));
}

TEST(ManualRetouch, WhitensTeethOnlyOffTheSkinAndLiftsShadowsOnlyOnIt) {
    // Pale skin can have the colour of teeth, and a dark line can be a fold or a hair: only the skin mask, here on the
    // left, tells them apart.
    const Picture input = makePicture({200, 100}, [](int, int y) {
        return std::abs(y - 50) < 4 ? Pixel(150, 120, 105, 255) : Pixel(228, 211, 200, 255);
    });
    const Picture skinOnLeft =
        makePicture({200, 100}, [](int x, int) { return Pixel(glm::ivec3(x < 100 ? 255 : 0), 255); });
    // Four pixels on each side of the mask's edge at 100 are left out, where the two halves may
    // blend.
    const Area left = [](int x, int) { return x < 96; };
    const Area right = [](int x, int) { return x >= 104; };
    const struct {
        const char* tag;
        bool onSkin;
    } cases[]{{"ZV_WhitenTeeth", false}, {"ZV_RemovePouch", true}, {"ZV_RemoveNasolabialFolds", true}};
    for (const auto& [tag, onSkin] : cases) {
        SCOPED_TRACE(tag);
        Rig rig("ZV_Manual", input);
        rig.player.setAnalysis({.faces = std::vector<Face>{}, .skinMask = skinOnLeft});
        // One stroke crosses both halves, so the mask is the only thing that can make them differ.
        const Picture result = paint(rig.set(tag, 1).set("brush_size", 30), {{0.1, 0.5}, {0.9, 0.5}}).picture();
        EXPECT_TRUE(matches(result, input, 1, onSkin ? right : left));
        EXPECT_GT(compare(result, input, Channels::Colour, onSkin ? left : right).worst, 8);
    }
}

TEST(ManualRetouch, LeavesNothingStaleBesideTheRestorationPen) {
    // Plays the same steps with or without an extra frame between the manual stroke and the
    // restoration stroke. The text passed in is spliced into a list of steps, so it needs its own
    // trailing comma.
    const auto painted = [](const std::string& between) {
        cli::Playback playback({}, {"ZV_Restoration_Brighten_v1", "ZV_Manual"});
        playback.player.setAnalysis(portrait().analysis);
        playback.player.setInput(portrait().picture);
        playback.play(cli::parseSteps(R"({"settle": true}, {"set": ["ZV_Smooth", 0.2]},
            {"touch": [0, 0.4, 0.4], "to": "ZV_Manual"}, {"touch": [4, 0.6, 0.4], "to": "ZV_Manual"},)" +
                                      between + R"(
            {"touch": [0, 0.45, 0.42], "to": "ZV_Restoration_Brighten_v1"}, {"set": ["ZV_Smooth", 1]},
            {"touch": [2, 0.65, 0.4], "to": "ZV_Manual"}, {"frames": 1})"));
        return playback.player.result();
    };
    EXPECT_TRUE(matches(painted(R"({"frames": 1},)"), painted("")));
}

}  // namespace
}  // namespace zelvo::test
