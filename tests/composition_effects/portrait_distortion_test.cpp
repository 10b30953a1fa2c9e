/*
 * Drives the face distortion correction through its slider and video flag and watches what its
 * system does to the nodes of an algorithm graph. The fixture finds the system in the loaded scene
 * and reads node parameters, revisions and running states from the host. The first two tests look
 * at when parameters are written and when nodes pause, the last at the finished picture. Changes
 * made with set are mostly followed by frames, since much of their effect appears only once a
 * frame has run.
 */
#include "composition_effects/portrait_distortion.h"

#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using System = SnapLRControllerSystem;

class PortraitDistortion : public Rig {
public:
    // The default argument allows a rig without input, while a picture passed in is forwarded to
    // the base as it is.
    template <class Input = Size>
    explicit PortraitDistortion(Input input = Size{72, 128})
        : Rig("face_distortion_correction", std::move(input)),
          system(*feature(0).scene().root().firstComponent<System>()) {}

    // Refers into the scene that the base class loaded, so it is valid only as long as that
    // package stays loaded.
    System& system;

    [[nodiscard]] const GraphNode& node(std::string_view name) {
        return *host().graph().find({System::graphName, name});
    }
    [[nodiscard]] double angle() { return node(System::correctionNode).parameters.real("horizontal_view_angle"); }
    // Holds one entry per name in System::nodes, true where the node is not running.
    [[nodiscard]] std::vector<bool> paused() {
        std::vector<bool> states;
        for (const std::string_view name : System::nodes) states.push_back(!node(name).running());
        return states;
    }
};

TEST(PortraitDistortionSystem, SetsTheViewAngleOnlyWhenTheSliderMoves) {
    PortraitDistortion rig;
    rig.frames();
    EXPECT_EQ(rig.node(System::correctionNode).parameters.real("vertical_view_angle"), 57.96);
    EXPECT_EQ(rig.angle(), 1);
    // The revision shows whether the node was written to at all, which an unchanged angle could
    // not. Setting 0 on a slider already at 0 must leave it alone.
    const std::uint64_t revision = rig.node(System::correctionNode).revision;
    rig.set("Internal_Intensity", 0).frames();
    EXPECT_EQ(rig.node(System::correctionNode).revision, revision);
    EXPECT_FALSE(rig.material(System::rendererEntity).has("isOriginal"));

    // The pairs fit 1 + 178 * value: 0.5 gives 90 and 1 gives 179. Returning to 0 comes last
    // because it is now a real move and must be written.
    for (const auto& [value, degrees] : std::vector<std::pair<double, double>>{{0.5, 90}, {1, 179}, {0, 1}}) {
        rig.set("Internal_Intensity", value).frames();
        EXPECT_EQ(rig.angle(), degrees);
        EXPECT_EQ(rig.real(System::rendererEntity, "isOriginal"), degrees);
    }
    const std::uint64_t settled = rig.node(System::correctionNode).revision;
    rig.set("Internal_Intensity", 0).frames();
    EXPECT_EQ(rig.node(System::correctionNode).revision, settled);
}

TEST(PortraitDistortionSystem, AnalysesAStillOncePerChangeAndAVideoInEveryFrame) {
    PortraitDistortion rig;
    // Fetched before the first frame and checked again after it, so the result must arrive in this
    // same texture object.
    const TexturePtr corrected = rig.material(System::rendererEntity).texture("sceneNormalMask");
    ASSERT_TRUE(corrected);
    EXPECT_EQ(corrected->filter, Texture::Filter::Nearest);
    rig.frames();
    EXPECT_THAT(rig.paused(), testing::Each(true));
    EXPECT_FALSE(rig.system.canUpdate);
    EXPECT_EQ(corrected->size(), (Size{72, 128}));

    for (const double value : {0.3, 0.6, 0.9}) {
        rig.set("Internal_Intensity", value);
        // The change wakes the nodes at once, before a frame runs; the frame then does the
        // analysis and pauses them again.
        EXPECT_TRUE(rig.system.canUpdate);
        EXPECT_THAT(rig.paused(), testing::Each(false));
        rig.frames();
        EXPECT_THAT(rig.paused(), testing::Each(true));
    }

    rig.set("is_video", 1).frames(3);
    EXPECT_THAT(rig.paused(), testing::Each(false));
    rig.set("Internal_Intensity", 0.4).frames(2);
    EXPECT_THAT(rig.paused(), testing::Each(false));
    // A still again: the nodes run on until an upload is made for a change; the last one still waits for its own.
    rig.set("is_video", 0).frames();
    EXPECT_THAT(rig.paused(), testing::Each(true));
    // Passing through video without moving the slider leaves no change waiting, so the nodes keep
    // running until the move to 0.5.
    rig.set("is_video", 1).frames();
    rig.set("is_video", 0).frames(2);
    EXPECT_THAT(rig.paused(), testing::Each(false));
    rig.set("Internal_Intensity", 0.5).frames();
    EXPECT_THAT(rig.paused(), testing::Each(true));
}

TEST(PortraitDistortionPicture, ReshapesOnlyAroundTheFaceAndUndoes) {
    // The portrait on the left of a wider picture, whose right end lies well beyond the head.
    const Picture one = portrait().picture;
    const Picture wide = makePicture({3 * one.width, one.height}, [&](int x, int y) {
        return x < one.width ? pixelAt(one, x, y) : Pixel{(x * 5) % 200, (y * 3) % 180, 90, 255};
    });
    PortraitDistortion rig(wide);
    // The face is given in fractions of the whole picture, and the portrait fills the left third.
    rig.player.setAnalysis({.faces = std::vector{portraitFace({0, 0, 1.0F / 3, 1})}});
    const Picture corrected = rig.set("Internal_Intensity", 0.6).picture();
    EXPECT_TRUE(matches(rig.set("Internal_Intensity", 0).picture(), wide));

    // The lens correction alone, for comparison: the portrait's own change comes before it.
    Rig lensOnly("normal_distortion_correction", wide);
    // Away from the head, 0.475 on this effect's slider must match 0.6 on the other's.
    const Picture lens = lensOnly.set("Internal_Intensity", 0.475).picture();
    const int third = one.width;
    // Beyond two thirds of the width the two may differ by at most 1, while in the portrait's
    // third at least one colour value must differ by 20 or more.
    EXPECT_TRUE(matches(corrected, lens, 1, [&](int x, int) { return x > 2 * third; }));
    EXPECT_GE(compare(corrected, lens, Channels::Colour, [&](int x, int) { return x < third; }).worst, 20);
}

}  // namespace
}  // namespace zelvo::test
