/*
 * Checks the camera looks and the simple filter from slider to shader value, scene layout and
 * picture. Most tests set tags on a Rig and read the material property they end in, or compare the
 * rendered picture with a computed or earlier one. The order of the calls matters in several of
 * them, since they check that a later event is ignored or that state from an earlier one is kept.
 */
#include "adjust/film_look.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

TEST(SliderBinding, RemapsWithoutClampingAndMayTakeTheComposerKindOnly) {
    const std::string fromApplication = R"({"set": ["Internal_Filter", 1.2], "kind": "application"})";
    Rig exposure("camera_exposure");
    exposure.set("Internal_Filter", 0.5).set("brilliance", 1).play(fromApplication);
    // The range runs from -1.325 to 0.85 stops, so 0.5 gives -1.325 + 0.5 * 2.175 = -0.2375.
    // Neither brilliance nor the 1.2 from the application changes that.
    EXPECT_NEAR(exposure.real("SeekModeScript", "uniAlpha"), -0.2375, 1e-9);
    EXPECT_EQ(Rig("camera_origin").play(fromApplication).real("SeekModeScript", "uniAlpha"), 1.2);
}

TEST(CameraExposure, ScalesLinearLightByItsStops) {
    for (const auto& [value, stops] : {std::pair{0.0, -1.325}, {1.0, 0.85}}) {
        const Picture expected = makePicture({256, 4}, [stops = stops](int x, int) {
            const double level = x / 255.0;
            // Decodes the sRGB level to linear light, scales it by a power of two, and encodes it
            // again below.
            const double light =
                std::exp2(stops) * (level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4));
            const double encoded = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
            return Pixel(glm::ivec3(std::lround(255 * encoded)), 255);
        });
        const Picture result = Rig("camera_exposure", greyRamp()).set("Internal_Filter", value).picture();
        // Brightened highlights roll off instead.
        EXPECT_TRUE(matches(result, expected, 1, [stops = stops](int x, int) { return stops < 0 || x < 145; }));
        // At 0.85 stops, plain scaling would push level 235 beyond white, so staying under 250
        // shows the roll-off.
        EXPECT_LT(pixelAt(result, 235, 0).g, 250);
    }
}

TEST(FilmLook, TheShotNeedsRawSupportAndLooksLikeThePreview) {
    Rig rig("camera_fxn", colourfulPicture({60, 80}));
    const Picture preview = rig.set("Internal_Filter", 0.5).picture();
    EXPECT_NEAR(rig.real("blur_2", "radius"), 0.360955, 1e-6);
    EXPECT_NEAR(rig.real("blur_2", "T"), 0.75097, 1e-6);
    // Here camera_layer arrives while 0.99 does not yet count as raw support. Turning the support
    // on afterwards does not bring up the shot by itself; the next camera_layer does.
    EXPECT_FALSE(
        rig.set("isSupportRaw", 0.99).set("camera_layer", 0).set("isSupportRaw", 1).entity("shootPipeline").visible);
    EXPECT_TRUE(matches(rig.set("camera_layer", 0.99).picture(), preview, 0));
    // Without this, the equal pictures above could both have come from the preview.
    EXPECT_FALSE(rig.entity("previewPipeline").visible);
}

TEST(FilmLook, LaysOutAgainForAWiderPictureOrAnotherShapeOnly) {
    Rig rig("camera_fxn", Size{72, 128});
    // The steps build on each other: the same shape but wider lays out again, the same shape but
    // smaller keeps 108 by 192, and a new shape lays out again although it is narrower.
    const std::vector<std::pair<Size, Size>> inputsAndLayouts{
        {{108, 192}, {108, 192}}, {{54, 96}, {108, 192}}, {{72, 108}, {72, 108}}};
    for (const auto& [input, layout] : inputsAndLayouts) {
        rig.player.setInput(colourfulPicture(input));
        EXPECT_EQ(rig.frames().component<KeyValueTable>("assets").texture("rt/rt0.rt")->size(), layout);
        EXPECT_EQ(rig.real("Entity_2", "baseTexHeight"), layout.height * 720 / layout.width);
    }
}

TEST(FilmLook, APipelineGivesEachCameraTheLayerOfItsOrderAndWhatFollowsItTheNextOne) {
    Rig rig("camera_fxn");
    EffectScene& scene = rig.feature().scene();
    EXPECT_EQ(film_look::initPipeline(scene, "absent"), std::nullopt);

    SceneEntity& root = scene.newEntity("pipe");
    std::vector<SceneEntity*> below;
    for (const std::string name : {"A", "X", "B", "Y"}) {
        SceneEntity& child = root.addChild(name);
        below.push_back(&child.addChild(name + " below"));
        if (name == "A" || name == "B") child.attachComponent<Camera>();
    }
    EXPECT_EQ(film_look::initPipeline(scene, "pipe"), 2);
    const auto& children = root.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A gets layer 0, X and B get 1, and Y gets 2. The camera B therefore draws X, which
        // precedes it, and the returned 2 is the layer after the last camera.
        const int layer = static_cast<int>(i + 1) / 2;
        EXPECT_EQ(children[i]->layer, layer) << children[i]->name;
        EXPECT_EQ(below[i]->layer, layer) << children[i]->name;
        if (const auto* camera = children[i]->firstComponent<Camera>()) {
            EXPECT_EQ(camera->order, layer);
            EXPECT_EQ(camera->layers, maskOfLayer(layer));
        }
    }
}

TEST(EarlyPhoneLook, ItsNoiseCountsFramesAndNotSeconds) {
    Rig rig("camera_6s", flatPicture({32, 32}, {90, 90, 90, 255}));
    rig.play(R"({"analysis": false}, {"property": ["curTime", 9]}, {"frames": 30, "seconds": 0.1})");
    // Thirty frames add up to 1, a thirtieth each, whatever the seconds say and in spite of the
    // curTime of 9 sent before.
    EXPECT_NEAR(rig.real("Pass3", "uTime"), 1, 1e-9);
    const Picture before = rig.player.result();
    EXPECT_FALSE(matches(rig.frames().player.result(), before));
}

TEST(SimpleFilter, ARecordingRestartsTheFeatureAndTheStrengthReachesIt) {
    Rig rig("filter_simple");
    rig.feature().setStatusFlag(FeatureStatus::Enabled, false);
    rig.play(R"({"record": 2})");
    EXPECT_FALSE(rig.feature().enabled());
    // The tag "other" comes last, so an intensity of still 0.7 shows that it was not taken for the
    // strength.
    rig.play(R"({"record": 1}, {"set": ["Internal_Filter", 0.7]}, {"set": ["other", 0.1]})");
    EXPECT_TRUE(rig.feature().enabled());
    EXPECT_EQ(rig.real("look", "intensity"), 0.7);
}

}  // namespace
}  // namespace zelvo::test
