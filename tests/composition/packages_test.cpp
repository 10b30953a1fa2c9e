/*
 * Runs whole packages for back light, detail level and lens correction, and checks what their
 * controls do to component fields, uniforms and pixels. Field checks read the scene's components
 * after a value is set or a frame is drawn. Pixel checks use drawn pictures whose tones are known,
 * so that bounds can be given. Two of the back light tests also deal with a graph node whose
 * estimate takes the place of the slider.
 */
#include "../composition_effects/effect_rig.h"
#include "composition/back_light_manager.h"
#include "composition_effects/color_adjust_bundle.h"
#include "composition_effects/optics_compensation.h"
#include "probe.h"

namespace zelvo::test {
namespace {

TessoColorAdjustBundle& bundle(Rig& rig, std::size_t index) {
    return rig.component<TessoColorAdjustBundle>(backlight::bundles.at(index));
}

TEST(BackLight, StartsAtFullStrengthButAValueBeforeTheFirstFrameHolds) {
    Rig untouched("back_light");
    // The whole player state is compared, so the default has to reach the same fields as a 1 that
    // is set.
    EXPECT_EQ(untouched.frames().player.state(), Rig("back_light").set("backlight_correct", 1).frames().player.state());

    Rig rig("back_light");
    rig.set("backlight_correct", 0.5).set("effects_adjust_ct", 1).frames();
    // The first frame must not write the full strength over the 0.5 set before it.
    EXPECT_DOUBLE_EQ(bundle(rig, 0).contrastPivot, 0.2175);
    EXPECT_DOUBLE_EQ(bundle(rig, 3).dahazeIntensity, 0.275);
}

TEST(BackLight, OpensShadowsAndKeepsBlackTheSkyAndTheOrderOfTones) {
    const Picture result = Rig("back_light", greyRamp(16)).picture();
    // Takes the mean of the 16 rows in the column numbered level, so that differences finer than
    // one whole level can be told apart.
    const auto tone = [&](int level) {
        double sum = 0;
        for (int y = 0; y < 16; ++y) sum += pixelAt(result, level, y).g;
        return sum / 16;
    };
    EXPECT_LT(tone(0), 1);
    EXPECT_GT(tone(40), 65);
    EXPECT_LT(tone(245), 250);
    // Tones 8 levels apart must stay more than 2.5 apart, so opening the shadows may squeeze the
    // tones above them but not flatten or swap them.
    for (int level = 8; level < 256; ++level) EXPECT_GT(tone(level) - tone(level - 8), 2.5) << level;
}

TEST(BackLight, TheEstimateReplacesTheSliderOnceItArrives) {
    for (const char* package : {"backlight_correct_6", "one_key_enhance_backlight_correct_live"}) {
        Rig rig(package);
        // Relies on the estimating node being the first in the graph.
        const auto running = [&] { return rig.host().graph().nodes().front().enabled; };
        const auto estimate = [&](const std::string& value) {
            rig.play(R"({"analysis": {"faces": [], "nodes": {"qv_script_0": {"slider_param": )" + value + "}}}}")
                .frames();
        };
        EXPECT_FALSE(running());
        rig.set("effects_adjust_ct", 0.5);
        // -1 means that there is no estimate yet: the node goes on, and the slider's 0.5 still
        // sets the strength, 0.5 * 0.2 = 0.1.
        estimate("-1");
        EXPECT_TRUE(running());
        EXPECT_DOUBLE_EQ(bundle(rig, 3).dahazeIntensity, 0.5 * 0.2);
        // A real estimate stops the node and takes over from the slider.
        estimate("0.2");
        EXPECT_FALSE(running());
        EXPECT_DOUBLE_EQ(bundle(rig, 0).whiteIntensity, 0.14 * 0.15);
        // Asking again starts the node, but the last result holds until a new one comes.
        rig.set("getSliderParam", 1);
        EXPECT_TRUE(running());
        EXPECT_DOUBLE_EQ(bundle(rig, 0).whiteIntensity, 0.14 * 0.15);
    }
}

TEST(BackLight, EstimatesByTheFaceAgainstTheRestOrElseByTheDarkShare) {
    const auto estimate = [](int left, int right, const std::string& faces) {
        Rig rig("backlight_correct_6", makePicture({40, 40}, [&](int x, int) { return grey(x < 20 ? left : right); }));
        rig.play(R"({"analysis": {"faces": [)" + faces + "]}}").set("getSliderParam", 1).frames();
        // Divides out the two factors between the estimate and this field, so that the cases below
        // can be read as the estimate itself.
        return bundle(rig, 0).shadowMapParam / 0.9 / 0.7;
    };
    const std::string leftFace = R"({"box": [0, 0.2, 0.5, 0.5]})";
    // Without a face the dark share decides: with half the picture at 40 the estimate is high,
    // with 130 as the darkest tone it is 0.
    EXPECT_GT(estimate(40, 230, ""), 0.9);
    EXPECT_EQ(estimate(130, 230, ""), 0);
    EXPECT_GT(estimate(40, 230, leftFace), 0.9);
    // The face at 180 is brighter than the rest at 20, so the estimate is 0 although half the
    // picture is dark.
    EXPECT_EQ(estimate(180, 20, leftFace), 0);
    // A box of no size counts as no face, and the dark share decides again.
    EXPECT_GT(estimate(40, 230, R"({"box": [0.5, 0.5, 0, 0]})"), 0.9);
}

TEST(DetailLevel, ScalesItsEffectsFromBeforeTheFirstFrame) {
    Rig rig("detail_level", Size{1080, 1920});
    rig.set("detail_level", 0.5).frames();
    EXPECT_DOUBLE_EQ(rig.real("EntitySurfaceBlur", "u_stepX"), 0.015 * 5 / 1000);
    // The radius is a share of the picture's height, 17.5 of 1920.
    EXPECT_DOUBLE_EQ(rig.real("EntityGaussianBlurY", "u_radiusY"), 17.5 / 1920);
    EXPECT_EQ(rig.component<EffectObject>("VekStrongSharpen_101-effect2").getEffectAttr("range"), Value(0.025));
    EXPECT_EQ(rig.real("expand_tile", "u_hasBaseTexture"), 1);
}

TEST(DetailLevel, RaisesTextureWithoutRingingAtAnEdge) {
    constexpr Size size{1000, 1000};
    // A hard step at 200, a flat stretch up to 400 and a fine wave beyond it: the first part would
    // show ringing, the last shows the gain in texture.
    const auto level = [](int x, int) { return grey(x < 200 ? 60 : x < 400 ? 190 : 190 + 10 * std::sin(x * 0.8)); };
    const Picture input = makePicture(size, level);
    const Picture result = Rig("detail_level", input).picture();
    // Ends 50 pixels short of the wave, and the check below starts 100 pixels into it, so the
    // change between the two parts is not judged.
    EXPECT_TRUE(matches(result, input, 4, [](int x, int) { return x < 350; }));
    EXPECT_GE(compare(result, input, Channels::Colour, [](int x, int) { return x > 500; }).worst, 5);
}

TEST(LensCorrection, MapsTheSliderAndPassesIntensitiesOn) {
    Rig plain("normal_distortion_correction");
    Rig face(packageWith([](SceneBuilder& scene) { addLensCorrection(scene, TessoManagerLite::Slider::Switch); }));
    const std::vector<std::tuple<Rig*, double, bool, double>> cases{{&plain, 0.25, true, 36},
                                                                    {&plain, 0.5, false, 0},
                                                                    {&plain, 1, false, 1},
                                                                    {&face, 1, true, 3.6},
                                                                    {&face, 0, false, 0}};
    // In the plain package 0.5 is neutral: below it the distortion is inverse, above it direct.
    // With Slider::Switch, 0 is neutral and 1 gives an inverse one with a fov of 3.6.
    for (const auto& [rig, value, inverse, fov] : cases) {
        // No frame is asked for here, so setting the value has to update the lens by itself.
        const auto& lens =
            rig->set("Internal_Intensity", value).component<ScriptCompOpticsCompensation>("TessoOpticsCompensation");
        EXPECT_EQ(lens.inverseLensDistortion, inverse) << value;
        EXPECT_NEAR(lens.fov, fov, 1e-9) << value;
    }
    // These two bypass the slider: center arrives as a uniform, and antiAliasing at 0 hides its
    // camera.
    plain.play(R"({"intensity": ["center", [0.4, 0.6]]}, {"intensity": ["antiAliasing", 0]}, {"frames": 1})");
    EXPECT_EQ(plain.material("EntityOpticsCompensation").get("u_center"), Value(glm::vec2(0.4, 0.6)));
    EXPECT_FALSE(plain.entity("CameraAntiAliasing").visible);
}

TEST(LensCorrection, BendsAStraightLineOneWayBelowTheMiddleAndTheOtherAbove) {
    const Picture input = makePicture({120, 120}, [](int, int y) { return grey(y < 30 ? 255 : 0); });
    // Adds up the white in the middle column and takes off the white near the left side, which
    // tells by how many pixels the line sits lower in the middle. A partly white pixel counts by
    // its share of 255, and a negative result means that the line bends upwards.
    const auto bow = [&](double value) {
        const Picture bent = Rig("normal_distortion_correction", input).set("Internal_Intensity", value).picture();
        double pixels = 0;
        for (int y = 0; y < 120; ++y) pixels += (pixelAt(bent, 60, y).r - pixelAt(bent, 2, y).r) / 255.0;
        return pixels;
    };
    EXPECT_GT(bow(0), 2);
    EXPECT_LT(bow(1), -2);
}

}  // namespace
}  // namespace zelvo::test
