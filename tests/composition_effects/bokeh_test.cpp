/*
 * Checks the bokeh package twice over: first by the values its scripts hand to the passes, then by
 * the pixels that come out. The value tests build a small rig, give it an analysis, a slider or a
 * depth texture, run frames and read the materials back. The picture tests draw synthetic scenes
 * whose sharp and blurred areas are known, and compare areas with the input or measure fine detail
 * and the width of a light. An effect keeps state from frame to frame, so tests build a new rig
 * where earlier records must not count, and reuse one where carrying over is the point.
 */
#include "composition_effects/bokeh.h"

#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using Variant = TessoBokehBlur::Variant;

// A rig around the bokeh package on a 72 by 128 frame, without a picture. The effect reference is
// looked up once the base class has built the scene.
class Bokeh : public Rig {
public:
    explicit Bokeh(Variant variant = Variant::Still, Settings settings = {})
        : Rig(bokeh::package("bokeh", variant), Size{72, 128}, std::move(settings)),
          effect(component<TessoBokehBlur>("TessoBokehBlur")) {}

    TessoBokehBlur& effect;

    // Hands over the analysis before running the frames, so that the values read afterwards
    // already answer to it. Returns the rig for chaining.
    Bokeh& with(Analysis analysis) {
        player.setAnalysis(std::move(analysis));
        frames();
        return *this;
    }

    // Follows the mode the effect holds at the time of the call, so a reference taken before a
    // change of mode still points at the earlier shape's material.
    [[nodiscard]] Material& shape() {
        if (effect.bokehMode == "Heart") return material("heart");
        return material(effect.bokehMode == "Polygon" ? "polygon" : "circle");
    }
};

// The slider is left at its default in the first block, where the strength is the subject size
// itself: 0.2 goes out plain, and as 0.2 to the power 0.35, about 0.569, for the passes that take
// the curved value. The depth blur takes twice that, about 1.139.
TEST(Bokeh, ScalesItsStrengthWithTheSubjectAndTheSlider) {
    Bokeh rig;
    rig.with({.available = false});
    EXPECT_DOUBLE_EQ(rig.effect.peopleSize, 0.2);
    EXPECT_NEAR(rig.shape().real("u_blurSize"), 1.05, 1e-9);
    EXPECT_NEAR(rig.shape().real("u_intensity"), std::pow(0.2, 0.35), 1e-9);
    EXPECT_NEAR(rig.shape().real("u_noPowIntensity"), 0.2, 1e-9);
    EXPECT_NEAR(rig.real("depthBlur0", "u_sample"), 2 * std::pow(0.2, 0.35), 1e-9);
    EXPECT_NEAR(rig.real("depthBlur1", "smoothIns"), 0.04, 1e-9);
    EXPECT_EQ(rig.real("blur0", "u_sample"), 0);
    // The circle is drawn into a target of about seven tenths of the frame on each side, rounded
    // to whole pixels.
    EXPECT_EQ(rig.component<Camera>("circleCam").target->size(), (Size{50, 90}));

    rig.set("Internal_Size", 0).frames();
    for (const char* zero : {"u_blurSize", "u_intensity", "u_noPowIntensity"}) EXPECT_EQ(rig.shape().real(zero), 0);
    EXPECT_EQ(rig.real("depthBlur0", "u_sample"), 0);
    // The smoothing does not follow the slider: it is 0.04 at full strength and at zero alike.
    EXPECT_NEAR(rig.real("depthBlur0", "smoothIns"), 0.04, 1e-9);

    // A negative amount has no real power; it blurs nothing instead of making the passes compute with NaN.
    rig.set("Internal_Size", -0.5).frames();
    EXPECT_EQ(rig.shape().real("u_intensity"), 0);
    EXPECT_EQ(rig.real("depthBlur0", "u_sample"), 0);
    // Only the curved value stops at zero; the plain blur size keeps the sign of the slider.
    EXPECT_LT(rig.shape().real("u_blurSize"), 0);
}

// Faces come before pets and pets before the subject box, and the first usable record sets the
// size. A box is left, top, width, height, so the large face covers 0.3 by 0.3 of the frame and
// gives 0.38, while the two smaller ones both end at 0.2.
TEST(Bokeh, SizesTheSubjectByTheFirstRecordThatIsThere) {
    const auto face = [](Box box) { return Face{.box = box}; };
    // With a width of 0.0005 this box counts as no subject, although its height is 0.2.
    const Box tiny{0.4F, 0.4F, 0.0005F, 0.2F};
    struct Case {
        const char* what;
        Analysis analysis;
        // The variants differ only where no record is usable: the still one then takes 0.15 and
        // the live one 0.05.
        double still;
        double live;
        // 1 for a face or a pet. A subject box changes the size but still leaves this at 0.
        std::optional<double> hasResult;
        // Empty where the script must not write the value at all, which differs from writing 0:
        // the sliver writes 0, the default box writes nothing.
        std::optional<double> hasmatting;
    };
    const std::vector<Case> cases{
        {"a face", {.faces = std::vector{face({0.2F, 0.2F, 0.1F, 0.1F})}}, 0.2, 0.2, 1, std::nullopt},
        {"a large face", {.faces = std::vector{face({0.2F, 0.2F, 0.3F, 0.3F})}}, 0.38, 0.38, 1, std::nullopt},
        {"a small face", {.faces = std::vector{face({0.2F, 0.2F, 0.02F, 0.02F})}}, 0.2, 0.2, 1, std::nullopt},
        {"a pet", {.faces = std::vector<Face>{}, .pets = {{.box = {0.1F, 0.1F, 0.1F, 0.1F}}}}, 0.3, 0.3, 1, {}},
        {"a subject", {.faces = std::vector<Face>{}, .subject = Box{0.1F, 0.1F, 0.04F, 0.04F}}, 0.03, 0.03, 0, 1},
        {"a sliver of a subject", {.faces = std::vector<Face>{}, .subject = tiny}, 0.15, 0.05, 0, 0},
        {"nothing", {.faces = std::vector<Face>{}, .subject = Box{}}, 0.15, 0.05, 0, std::nullopt},
    };
    for (const Case& given : cases) {
        for (const Variant variant : {Variant::Still, Variant::Live}) {
            SCOPED_TRACE(given.what);
            // A new rig for each case and variant, because a size or a flag left by the case
            // before could hide a missing write.
            Bokeh rig(variant);
            // 7 is a mark that no case expects the script to write. Reading it back shows that the
            // script left the value alone, where a 0 could have been either.
            rig.material("getDepthFocus").set("hasmatting", 7);
            rig.with(given.analysis);
            EXPECT_NEAR(rig.effect.peopleSize, variant == Variant::Still ? given.still : given.live, 1e-6);
            EXPECT_EQ(rig.real("prePass", "hasResult"), given.hasResult.value_or(0));
            EXPECT_EQ(rig.real("getDepthFocus", "hasmatting"), given.hasmatting.value_or(7));
        }
    }
}

// Runs several analyses through one rig, since what matters is which values outlive the next
// record. The first face is centred at 0.3 + 0.2 / 2 = 0.4.
TEST(Bokeh, AFaceThatTellsNothingLeavesTheSubjectAsItWas) {
    Bokeh rig;
    rig.with({.faces = std::vector{Face{.box = {0.3F, 0.4F, 0.2F, 0.2F}}}});
    EXPECT_NEAR(rig.real("prePass", "resultCenterX"), 0.4, 1e-6);
    // The face is only 0.0005 wide, so it brings no new size or centre. It still keeps the large
    // subject box from being used: that would have turned hasResult to 0, as in the table of the
    // test above.
    rig.with({.faces = std::vector{Face{.box = {0.1F, 0.1F, 0.0005F, 0.3F}}}, .subject = Box{0.1F, 0.1F, 0.5F, 0.5F}});
    EXPECT_NEAR(rig.effect.peopleSize, 0.38, 1e-6);
    EXPECT_NEAR(rig.real("prePass", "resultCenterX"), 0.4, 1e-6);
    EXPECT_EQ(rig.real("prePass", "hasResult"), 1);

    // The second face is centred at 0.6 + 0.2 / 2 = 0.7 across and 0.5 + 0.4 / 2 = 0.7 down. The
    // flag must fall back as soon as a single face follows.
    rig.with({.faces = std::vector{Face{.box = {0.1F, 0.1F, 0.2F, 0.2F}}, Face{.box = {0.6F, 0.5F, 0.2F, 0.4F}}}});
    EXPECT_EQ(rig.real("prePass", "is_more_than_one_people"), 1);
    EXPECT_NEAR(rig.real("prePass", "resultCenterX2"), 0.7, 1e-6);
    EXPECT_NEAR(rig.real("prePass", "resultCenterY2"), 0.7, 1e-6);
    rig.with({.faces = std::vector{Face{.box = {0.1F, 0.1F, 0.2F, 0.2F}}}});
    EXPECT_EQ(rig.real("prePass", "is_more_than_one_people"), 0);

    // Without an analysis result, only the second face is forgotten.
    rig.effect.setEffectAttr("peopleSize", 0.3);
    // The 0.3 set by hand differs from the 0.38 that a face of this size gives, so finding it
    // afterwards shows that the frame computed no size.
    rig.with({.available = false});
    EXPECT_DOUBLE_EQ(rig.effect.peopleSize, 0.3);
    EXPECT_EQ(rig.real("prePass", "hasResult"), 1);
}

// Corners lie on a circle of radius 11, starting at (0, 11), and the first is repeated at the end
// to close the outline. Five corners therefore make six points. An angle of 90 moves the first
// corner from (0, 11) to (11, 0).
TEST(Bokeh, BuildsThePolygonOnlyWhenItChanges) {
    const std::vector<std::tuple<int, double, std::vector<glm::vec2>>> cases{
        {5, 0, {{0, 11}, {-10.4616, 3.3992}, {-6.4656, -8.8992}, {6.4656, -8.8992}, {10.4616, 3.3992}, {0, 11}}},
        {3, 90, {{11, 0}, {-5.5, 9.5263}, {-5.5, -9.5263}, {11, 0}}},
        // The shader has room for eight corners, and fewer than three make no polygon.
        {20, 0, TessoBokehBlur::getRotPosVec(8, 0, 1, 1)},
        {-4, 0, TessoBokehBlur::getRotPosVec(3, 0, 1, 1)},
    };
    for (const auto& [corners, degrees, expected] : cases) {
        Bokeh rig;
        rig.effect.setEffectAttr("bokehMode", 2);
        rig.effect.setEffectAttr("lineNum", corners);
        rig.effect.setEffectAttr("angle", degrees);
        rig.frames();
        EXPECT_TRUE(rig.component<Camera>("polygonCam").entity().visible);
        EXPECT_FALSE(rig.component<Camera>("circleCam").entity().visible);
        const auto list = rig.material("polygon").get("u_posVec").valueOr<std::vector<glm::vec2>>();
        ASSERT_EQ(list.size(), expected.size()) << corners;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_NEAR(list[i].x, expected[i].x, 1e-4);
            EXPECT_NEAR(list[i].y, expected[i].y, 1e-4);
        }
        // The shader gets the number of edges, which is one less than the number of points because
        // of the closing one.
        EXPECT_EQ(rig.real("polygon", "lineNum"), double(expected.size() - 1));
    }

    Bokeh rig;
    rig.effect.setEffectAttr("bokehMode", 2);
    rig.frames();
    // A list of one point, which the builder never makes, serves as a mark. It survives a change
    // to the circle and back, so a change of mode alone does not rebuild the outline.
    rig.material("polygon").set("u_posVec", std::vector<glm::vec2>{{1, 1}});
    rig.effect.setEffectAttr("bokehMode", 0);
    rig.frames();
    rig.effect.setEffectAttr("bokehMode", 2);
    rig.frames();
    EXPECT_EQ(rig.material("polygon").get("u_posVec").valueOr<std::vector<glm::vec2>>().size(), 1U);
    // A changed scale does rebuild it: the mark gives way to the six points of the default five
    // corners.
    rig.effect.setEffectAttr("scaleX", 0.5);
    rig.frames();
    EXPECT_EQ(rig.material("polygon").get("u_posVec").valueOr<std::vector<glm::vec2>>().size(), 6U);

    // An option outside the known modes falls back to the circle, and does so on setting, before
    // any frame has run.
    rig.effect.setEffectAttr("bokehMode", 3);
    EXPECT_EQ(rig.effect.bokehMode, "Circle");
}

// The still variant reads the user's depth texture in the app but its own input in the editor. The
// live one reads the user's texture in both, and only passes the editor flag on. The flag goes to
// a different pass in each variant.
TEST(Bokeh, TakesItsDepthAsEachVariantAndBuildSays) {
    const Picture depth = flatPicture({4, 4}, {100, 100, 100, 255});
    for (const bool editor : {false, true}) {
        Bokeh still(Variant::Still, {.editor = editor});
        still.player.send(events::UserTexture{"depth", depth});
        still.frames();
        const TexturePtr given = still.host().hostUserTexture("depth");
        EXPECT_EQ(still.material("prePass").texture("depthTex"), editor ? still.effect.InputTex : given);
        EXPECT_EQ(still.real("getDepthFocus", "isEditor"), editor ? 1 : 0);

        Bokeh live(Variant::Live, {.editor = editor});
        live.player.send(events::UserTexture{"depth", depth});
        live.set("is_video", 1).frames();
        EXPECT_EQ(live.material("getDepthTex").texture("depthTex"), live.host().hostUserTexture("depth"));
        EXPECT_EQ(live.real("getDepthTex", "is_video"), 1);
        EXPECT_EQ(live.real("prePass", "isEditor"), editor ? 1 : 0);
        // Switched back on the same rig, because a flag that was only ever raised would pass the
        // check above.
        live.set("is_video", 0).frames();
        EXPECT_EQ(live.real("getDepthTex", "is_video"), 0);
    }
}

// The clock starts one thirtieth of a second short of 3 and must arrive at exactly 3. Speed 2 and
// start time 1 are there to show that neither enters the time handed on: applied, they would give
// for instance (3 - 1) * 2 = 4.
TEST(Bokeh, TheLiveClockHandsItsOwnTimeToTheEffect) {
    Bokeh rig(Variant::Live);
    auto& clock = rig.component<bokeh::SeekModeScript>("SeekModeScript");
    clock.speed = 2;
    clock.startTime = 1;
    clock.curTime = 3 - 1.0 / 30;
    rig.frames();
    EXPECT_NEAR(clock.curTime, 3, 1e-9);
    EXPECT_NEAR(rig.effect.curTime, 3, 1e-9);

    // Before the event below has come, setting the attribute has no effect.
    rig.effect.setEffectAttr("video_path", std::string("clip.mp4"));
    EXPECT_FALSE(rig.effect.video_path);
    // The event is what first gives the path a value, and it is logged. From then on the plain
    // attribute can replace it.
    rig.effect.onEvent(ParameterEvent("video_path", std::string("clip.mp4"), EventKind::ComposerParameter));
    ASSERT_TRUE(rig.effect.video_path);
    EXPECT_EQ(*rig.effect.video_path, "clip.mp4");
    EXPECT_THAT(rig.log, testing::Contains(testing::HasSubstr("clip.mp4")));
    rig.effect.setEffectAttr("video_path", std::string("other.mp4"));
    EXPECT_EQ(*rig.effect.video_path, "other.mp4");
}

}  // namespace
}  // namespace zelvo::test

namespace zelvo::test {
namespace {

/// A red subject on the left, which the app's mask gives, before a dark backdrop with one small light.
struct Scene {
    static constexpr Size size{256, 192};
    static constexpr int subjectEnd = 96;
    // The centre of a white square of 7 by 7 pixels, 104 pixels to the right of the subject's
    // edge, so the blurred light and the subject do not run into each other.
    static constexpr glm::ivec2 light{200, 60};

    Picture picture = makePicture(size, [](int x, int y) {
        if (x < subjectEnd) return Pixel{220, 40, 30, 255};
        if (std::abs(x - light.x) <= 3 && std::abs(y - light.y) <= 3) return Pixel{255, 255, 255, 255};
        return Pixel{20, 30, 60 + y % 7, 255};
    });
    Picture mask = makePicture(size, [](int x, int) { return Pixel{x < subjectEnd ? 255 : 0, 0, 0, 255}; });

    // Renders at full strength in a rig of its own, so no mode sees what another left behind. The
    // list of faces is empty, which leaves the mask to mark the subject. Three corners are set in
    // every mode, but only the polygon, mode 2, uses them.
    Picture blurred(int mode) const {
        Rig rig(bokeh::package("bokeh", Variant::Still), picture);
        rig.player.setAnalysis({.faces = std::vector<Face>{}, .subjectMask = mask});
        rig.component<TessoBokehBlur>("TessoBokehBlur").setEffectAttr("bokehMode", mode);
        rig.component<TessoBokehBlur>("TessoBokehBlur").setEffectAttr("lineNum", 3);
        return rig.set("Internal_Size", 1).picture();
    }
};

/// How many pixels of the row, or of the column, the light has reached, from its middle out by `offset`.
int spreadOfLight(const Picture& picture, glm::ivec2 offset) {
    // A vertical offset, or none, counts along a row; a sideways offset counts along a column. So
    // {0, 8} is the row 8 pixels below the light's middle, and {8, 0} the column 8 pixels to its
    // right.
    const glm::ivec2 along = offset.x == 0 ? glm::ivec2(1, 0) : glm::ivec2(0, 1);
    int lit = 0;
    // Forty steps either way stay inside the picture for the offsets used here: 160 to 240 across
    // and 20 to 100 down.
    for (int step = -40; step <= 40; ++step) {
        const glm::ivec2 at = Scene::light + offset + along * step;
        // Green tells the light apart, since the subject has 40 and the backdrop 30.
        if (pixelAt(picture, at.x, at.y).g > 100) ++lit;
    }
    return lit;
}

TEST(BokehPicture, KeepsTheSubjectSharpAndApartAndShapesTheLight) {
    const Scene scene;
    const Picture circle = scene.blurred(0);
    // Blurred, the light and its surroundings hold less fine detail than they did sharp: the taps leave no grain.
    const auto aroundLight = [](int x, int y) {
        return std::abs(x - Scene::light.x) < 30 && std::abs(y - Scene::light.y) < 30;
    };
    EXPECT_LT(meanLaplacian(circle, aroundLight), 0.75 * meanLaplacian(scene.picture, aroundLight));
    // The subject is untouched to its edge, and does not spread into the backdrop.
    EXPECT_TRUE(matches(circle, scene.picture, 1, [](int x, int) { return x < Scene::subjectEnd; }));
    // The backdrop has red 20 and the subject 220, so staying below 40 allows less than a tenth of
    // the subject's colour in the eleven columns beside its edge.
    for (int y = 20; y < 180; y += 10) {
        for (int x = Scene::subjectEnd + 1; x < Scene::subjectEnd + 12; ++x)
            EXPECT_LT(pixelAt(circle, x, y).r, 40) << x;
    }

    // The light becomes a disc, as wide on every side.
    const int across = spreadOfLight(circle, {0, 0});
    // The sharp light is 7 pixels wide, so the disc must measure more than 21.
    EXPECT_GT(across, 3 * spreadOfLight(scene.picture, {0, 0}));
    EXPECT_NEAR(spreadOfLight(circle, {0, 8}), spreadOfLight(circle, {0, -8}), 2);
    EXPECT_NEAR(spreadOfLight(circle, {8, 0}), spreadOfLight(circle, {-8, 0}), 2);
    EXPECT_NEAR(spreadOfLight(circle, {8, 0}), spreadOfLight(circle, {0, 8}), 2);
    // A heart is wide at its lobes above and narrow at its point below.
    const Picture heart = scene.blurred(1);
    EXPECT_GT(spreadOfLight(heart, {0, -12}), spreadOfLight(heart, {0, 12}) + 4);
    EXPECT_NEAR(spreadOfLight(heart, {8, 0}), spreadOfLight(heart, {-8, 0}), 2);
    // A triangle stands on its base.
    const Picture triangle = scene.blurred(2);
    EXPECT_LT(spreadOfLight(triangle, {0, -8}) + 4, spreadOfLight(triangle, {0, 8}));
}

TEST(BokehPicture, WithoutAFaceOrSubjectKeepsTheNearestLargeThingSharp) {
    // The depth picture is a tenth of this size, so its change from near to far at column 8 falls
    // at x = 80. The checks stop 20 pixels short of that on both sides, where the transition may
    // lie.
    const Size size{160, 120};
    const Picture stripes = makePicture(size, [](int x, int y) {
        return Pixel{(x / 3 % 2) * 200, 60, (y / 3 % 2) * 200, 255};
    });
    // Near on the left, far on the right.
    const Picture depth = makePicture({16, 12}, [](int x, int) { return Pixel{x < 8 ? 40 : 230, 0, 0, 255}; });
    Rig rig(bokeh::package("bokeh", Variant::Still), stripes);
    // An empty list of faces and an empty box leave the depth as the only guide to what stays
    // sharp.
    rig.player.setAnalysis({.faces = std::vector<Face>{}, .subject = Box{}});
    rig.player.send(events::UserTexture{"depth", depth});
    const Picture result = rig.set("Internal_Size", 1).picture();
    EXPECT_TRUE(matches(result, stripes, 1, [](int x, int) { return x < 60; }));
    EXPECT_GE(compare(result, stripes, Channels::Colour, [](int x, int) { return x > 100; }).mean, 30);
}

TEST(BokehPicture, AMeasuredDepthAloneDecidesWhatStaysSharp) {
    // Fine checks everywhere. The app's mask holds the subject and a shelf behind it, x < 96, but the depth says that
    // only x < 64 is near, and so is an arm beside the mask, 96 <= x < 128.
    constexpr Size size{256, 192};
    const auto inLight = [](int x, int y) { return x >= 160 && x < 224 && y >= 64 && y < 128; };
    const Picture checks = makePicture(size, [&](int x, int y) {
        // Checks of 2 by 2 pixels that swing by 120 levels, and by 40 within the light, which
        // therefore spans 215 to 255 without clipping.
        const int light = ((x / 2 + y / 2) % 2) * 120;
        if (inLight(x, y)) return Pixel{215 + light / 3, 215 + light / 3, 215 + light / 3, 255};
        return Pixel{60 + light, 50 + light, 40 + light, 255};
    });
    const auto near = [](int x) { return x < 64 || (x >= 96 && x < 128); };
    // One depth pixel covers four of the picture, hence near(4 * x): depth columns 0 to 15 and 24
    // to 31 are near, which is x below 64 and 96 to 127.
    const Picture depth = makePicture({64, 48}, [&](int x, int) { return Pixel{near(4 * x) ? 40 : 200, 0, 0, 255}; });
    const Picture mask = makePicture(size, [](int x, int) { return Pixel{x < 96 ? 255 : 0, 0, 0, 255}; });
    const auto blurred = [&](double strength) {
        Rig rig(bokeh::package("bokeh", Variant::Still), checks);
        rig.player.setAnalysis({.faces = std::vector<Face>{}, .subjectMask = mask});
        rig.player.send(events::UserTexture{"depth", depth});
        return rig.set("Internal_Size", strength).picture();
    };
    // At strength 0 the depth and the mask must change nothing, so the differences found below
    // come from the blur.
    EXPECT_TRUE(matches(blurred(0), checks, 1));

    const Picture result = blurred(1);
    // The bands used below keep 8 pixels away from each change of depth, at 64, 96 and 128, where
    // sharp and blurred meet.
    const auto within = [](int from, int to) { return [=](int x, int) { return x >= from && x < to; }; };
    // The share of the input's fine detail that is left in an area: 1 is untouched, and near 0 the
    // checks have been smoothed away.
    const auto kept = [&](const Area& area) { return meanLaplacian(result, area) / meanLaplacian(checks, area); };
    EXPECT_TRUE(matches(result, checks, 1, within(0, 56))) << "the near subject";
    EXPECT_TRUE(matches(result, checks, 1, within(104, 120))) << "the near arm outside the mask";
    EXPECT_LT(kept(within(72, 88)), 0.4) << "the shelf inside the mask";
    EXPECT_LT(kept(within(136, 256)), 0.4) << "the far background";
    // A bright light, which weighs much more than its surroundings, comes out smooth, without a print of the taps.
    EXPECT_LT(kept([](int x, int y) { return x >= 176 && x < 208 && y >= 80 && y < 112; }), 0.4) << "the light";
}

}  // namespace
}  // namespace zelvo::test
