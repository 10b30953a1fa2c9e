/*
 * Checks how a composition plays: how the clip's clock becomes composition time, and how
 * keyframes, sliders and fades then set the fields of the effects. The first tests call the time
 * and range functions directly. The Manager and Setter tests use Played, a rig that builds a
 * TessoManager from record text over a single probe, sets its clock and draws a frame. The last
 * test renders a whole composition and compares pixels. Several tests run the same record in the
 * older and the newer form, because the results differ.
 */
#include "composition_effects/color_adjust_bundle.h"
#include "composition_effects/layer.h"
#include "probe.h"

namespace zelvo::test {
namespace {

constexpr auto older = RuntimeForm::Older;
constexpr auto newer = RuntimeForm::Newer;

TEST(CompositionTime, FollowsTheModeAndTheSpeed) {
    struct Case {
        RuntimeForm form;
        int mode;
        double speed, clipEnd, now, expected;
    };
    // The composition runs from 0 to 30 and loops from 10. Mode 0 multiplies by the speed; the
    // newer form stops at 30, but past the clip's end it goes on from there: 30 + (6.5 - 6) =
    // 30.5. Mode 1 loops: the newer form repeats 10 to 30, so 45 gives 10 + 35 mod 20 = 25, while
    // the older repeats the whole, 45 mod 30 = 15.
    for (const Case& c : std::vector<Case>{{newer, 0, 2, 100, 10, 20},
                                           {newer, 0, 1, 100, 40, 30},
                                           {older, 0, 1, 100, 40, 40},
                                           {newer, 0, 1, 6, 6.5, 30.5},
                                           {newer, 1, 1, 100, 20, 20},
                                           {newer, 1, 1, 100, 45, 25},
                                           {newer, 1, 2, 100, 15, 20},
                                           {older, 1, 1, 100, 45, 15},
                                           {newer, 2, 3, 60, 20, 10},
                                           {older, 2, 3, 60, 20, 10},
                                           {newer, 3, 2, 60, 15, 15},
                                           {newer, 3, 2, 60, 45, 25},
                                           {older, 3, 2, 60, 60, 0},
                                           {newer, 3, 0, 60, 45, 0},
                                           {newer, 9, 2, 60, 4, 8}}) {
        // The newer loop applies the speed only from the loop's start, 10 + (15 - 10) * 2 = 20.
        // Mode 2 stretches the composition over the clip, whatever the speed: 20 * 30 / 60 = 10.
        // Mode 3 at speed 0 stands at 0, and the unknown mode 9 behaves like mode 0: 4 * 2 = 8.
        const CompositionPlayback playback{c.form, {0, 30}, c.mode, 10, c.speed};
        EXPECT_NEAR(playback.aeTime({0, c.clipEnd, c.now}), c.expected, 1e-9) << c.mode << " at " << c.now;
    }
    // The loop starts where the composition ends, so its length is 0 and no remainder can be
    // taken; the time stays at 30.
    const CompositionPlayback emptyLoop{newer, {0, 30}, loopMode, 30};
    EXPECT_EQ(emptyLoop.aeTime({0, 100, 45}), 30);
}

TEST(CompositionTime, RangesThatTouchShareAnInstant) {
    EXPECT_EQ(intervalIntersection({{0, 2}, {5, 8}}, {{1, 6}}), (TimeRanges{{1, 2}, {5, 6}}));
    // Both ends belong to a range here, so two that only touch share a range of length 0.
    EXPECT_EQ(intervalIntersection({{0, 1}}, {{1, 2}}), (TimeRanges{{1, 1}}));
}

/// A record played over the one probe "TessoLayer".
struct Played : Rig {
    // members is the inside of a JSON map; the outer braces are added here. The base has to be
    // complete before manager and probe below can look up their components.
    explicit Played(const std::string& members, RuntimeForm form = newer, Settings settings = {})
        : Rig(packageWith([=](SceneBuilder& scene) {
                  const TessoExportData record = readExportData("{" + members + "}");
                  SceneEntity& root = addComposition(scene, std::make_unique<TessoManager>(record, form));
                  scene.entity("TessoLayer", &root).attachComponent<Probe>().InputTex = scene.input();
              }),
              Size{8, 8}, std::move(settings)) {}

    // References into the rig's scene, valid only as long as this Played lives.
    TessoManager& manager = component<TessoManager>("TessoManager");
    Probe& probe = component<Probe>("TessoLayer");

    // The clock is set by hand and the frame has no length, so it is drawn for exactly this time.
    Probe& at(double seconds) {
        manager.clock.curTime = seconds;
        player.runFrame(0);
        return probe;
    }
};

// Ends with a comma, so a record has to go on with another member after it.
const std::string initial =
    R"("ae_attribute": {"TessoLayer": {"amount": 8, "position": [1, 2, 3], "colour": [1, 1, 1, 1]}},)";

TEST(Manager, HidesAnEffectAtItsEndButNotAtTheCompositionsEnd) {
    const std::string durations = R"("ae_durations": {"TessoLayer": {"nodeDuration": [[0, 1], [2, 6]]}})";
    Played played(durations + R"(, "ae_compDurations": [0, 6])");
    EXPECT_TRUE(played.at(0.99).entity().visible);
    // The effect is hidden from the end of its range on, so the gap begins at 1 itself. At 7 it
    // shows, because its last range ends together with the composition.
    EXPECT_FALSE(played.at(1).entity().visible);
    EXPECT_TRUE(played.at(7).entity().visible);
    EXPECT_NEAR(played.probe.aeTime, 6.99999, 1e-9);
    // Without ae_compDurations the same range hides the effect at its end, 6. The temporary lives
    // until the full expression is done, so the reference that at returns is still good.
    EXPECT_FALSE(Played(durations).at(6).entity().visible);
}

TEST(Manager, SpeedStillsAndTheEditorDecideTheTime) {
    Played played(R"("ae_animationInfos": {"speedInfo": [1, 0.5, 2]})");
    played.play(R"({"intensity": ["effects_adjust_speed", 1.2]})");
    // Second 2 becomes 4, a speed of 2, although 1.2 is logged as invalid.
    EXPECT_EQ(played.at(2).aeTime, 4);
    EXPECT_THAT(played.log, testing::ElementsAre("Invalid effects_adjust_speed value: 1.2"));
    // The time is half of 29.99999: the end at 30 is drawn in by 0.00001.
    EXPECT_NEAR(Played(R"("ae_effectType": "zvEffect", "ae_compDurations": [0, 30])").at(1).aeTime, 14.999995, 1e-9);
    // With the editor setting the time is 4 although the clock says 40.
    EXPECT_EQ(Played("", newer, {.editor = true}).at(40).aeTime, 4);
}

TEST(Manager, FollowsAVideoAnimationAndHoldsWhenItHasNoDuration) {
    struct Video : ScriptComponent {
        double curTime = 1, duration = 4, progress = 0.5;
        Video() {
            // Makes the members readable by name, which lets the manager get at a type that exists
            // only in this test.
            fields.expose("curTime", &curTime);
            fields.expose("duration", &duration);
            fields.expose("progress", &progress);
        }
    };
    for (const auto& [form, expected] : {std::pair{newer, 1.5}, {older, 3.0}}) {
        Played played(R"("ae_effectType": "videoAnimation")", form);
        auto& video = played.manager.entity().addChild("model").attachComponent<Video>();
        EXPECT_EQ(played.at(5).aeTime, expected);
        // The newer form writes the time it took from the video back into its clock; the older one
        // leaves the 5 that at has set.
        EXPECT_EQ(played.manager.clock.curTime, form == newer ? expected : 5);
        video.duration = 0;
        // A duration of 0 gives no time to follow, so the result of the frame before stays.
        EXPECT_EQ(played.at(5).aeTime, expected);
    }
}

TEST(Manager, WithoutARootLogsAndStandsStill) {
    Played played("");
    EXPECT_EQ(played.manager.getCameraCount(), 0);
    played.manager.tessoEffectRoot = nullptr;
    played.set("any", 1).frames();
    const char* noRoot = "Tesso Effect Root is nil, please check";
    // The camera count is logged once, ahead of the two complaints about the root.
    EXPECT_THAT(played.log, testing::ElementsAre("TessoEffect camera_count: 0", noRoot, noRoot));
    EXPECT_EQ(played.manager.clock.curTime, 0);
}

TEST(Setter, SlidersChainOnTheKeyframedValueAnewInEveryFrame) {
    // Reversed, the keyframe gives 20 at time 0, which lies before its segment from 4 to 5.
    const std::string record = initial + R"("ae_reverseKeyframes": true,
        "ae_keyframes": {"TessoLayer##yPosition#number": [[[0, 0, 1, 1], [4, 5], [[10], [20]]]]},
        "ae_sliderInfos": {"s": [["TessoLayer", "amount", "number", [true], 0, 4, 2, 0, [2], [1]],
                                 ["TessoLayer", "amount", "number", [true], 1, 1, 0, 0, [1], [3]],
                                 ["TessoLayer", "position", "vector", [false, true], 2, 1, 0, 0, [0, 4], [0, 2]]]})";
    Played played(record);
    EXPECT_EQ(played.at(0).amount, 8);
    played.play(R"({"intensity": ["s", 0.5]}, {"frames": 2})");
    // The sliders run in the record's order, each on the result before it: at 0.5 the first turns
    // 8 into (8 - 3) * 2 + 1 = 11, the second turns that into (11 - 1) * 0.5 + 3 = 8.
    EXPECT_EQ(played.at(0).amount, ((8 - 3) * 2 + 1 - 1) * 0.5 + 3);
    // The mask [false, true] lets only y change. Several frames have run with this slider by now,
    // yet y is (20 - 4) * 2 + 0.5 = 32.5, because each frame starts again from the keyframed 20.
    EXPECT_EQ(played.probe.position, glm::vec3(1, (20 - 4) * 2 + 0.5, 3));
    played.play(R"({"intensity": ["s", 1]})");
    EXPECT_EQ(played.at(0).amount, (8 - 4) * 2 + 1 - 1 + 3);

    Played old(record, older);
    old.play(R"({"intensity": ["s", 1]})");
    // The same record and intensity give 11 in the newer form.
    EXPECT_EQ(old.at(0).amount, 8);
}

TEST(Setter, FadesShrinkWithAShortClipInTheNewerFormOnly) {
    const std::string record = initial + R"(
        "ae_fadeinInfos": {"time": 2, "infos": [["TessoLayer", "colour", "color", [0, 0, 1, 0]]]},
        "ae_fadeoutInfos": {"time": 2, "infos": [["TessoLayer", "amount", "number", [0]]]})";
    Played played(record);
    played.manager.clock.endTime = 3;
    // In a clip of 3 seconds both fades are cut from 2 seconds to 1. At 0.25 the colour is a
    // quarter of the way from (0, 0, 1, 0) to white, at 2.5 the amount is half of 8, and at 1.5
    // neither fade is at work.
    EXPECT_EQ(played.at(0.25).colour, glm::vec4(0.25, 0.25, 1, 0.25));
    EXPECT_EQ(played.at(2.5).amount, 4);
    EXPECT_EQ(played.at(1.5).amount, 8);
    // A clip of no length leaves no room for a fade, so the colour is the full one.
    played.manager.clock.endTime = 0;
    EXPECT_EQ(played.at(0).colour, glm::vec4(1));

    Played old(record, older);
    old.manager.clock.endTime = 3;
    // The older form shows no fade-in here and keeps the fade-out at its 2 seconds, from 1 to 3:
    // at 2.5 a quarter is left, 8 * 0.25 = 2.
    EXPECT_EQ(old.at(0.25).colour, glm::vec4(1));
    EXPECT_EQ(old.at(2.5).amount, 2);
}

TEST(Setter, LogsWhatItCannotUseAndGoesOn) {
    // Faulty entries stand among usable ones: a key without a type, two numbers where the type
    // takes one, unknown types, an unknown calcType and five numbers for a vector. None of them
    // may stop the frame.
    Played played(initial + R"(
        "ae_keyframes": {"a#b": [], "a#b#number": [[[0, 0, 1, 1], [0, 1], [[1, 2], [1, 2]]]],
                         "a#b#odd": [[[0, 0, 1, 1], [0, 1], [[1], [1]]]],
                         "TessoLayer#colour#color": [[[0, 0, 1, 1], [1, 2], [[0, 1, 0], [0, 1, 0]]]]},
        "ae_sliderInfos": {"s": [["TessoLayer", "amount", "number", [true], 3, 1, 0, 0, [0], [0]],
                                 ["TessoLayer", "amount", "number", [true], 1, 1, 0, 0, [0], [0]]]},
        "ae_fadeoutInfos": {"time": 1, "infos": [["TessoLayer", "position", "vector", [1, 2, 3, 4, 5]],
                                                 ["TessoLayer", "amount", "odd", [0]]]})");
    played.play(R"({"intensity": ["s", 0.5]})");
    // The slider row behind the unknown calcType leaves the amount at 8 too.
    EXPECT_EQ(played.at(0).amount, 8);
    // A colour keyframe of three numbers gets an alpha of 1.
    EXPECT_EQ(played.probe.colour, glm::vec4(0, 1, 0, 1));
    // ElementsAre also fixes the order: keyframes first, then sliders, then fades.
    EXPECT_THAT(played.log,
                testing::ElementsAre("Invalid keyframe: a#b", "Invalid keyframe: a#b#number size: 2",
                                     "Invalid keyframe: a#b#oddunsupported type: odd", "Unknown calcType: 3",
                                     "Invalid value size: 5", "Invalid valye type: odd"));
}

/// The picture, desaturated by a slider, slides over itself as a card in a loop, and fades out at the clip's end. As a
/// transition, the card and its base are the app's two pictures.
Package slidingCard(const std::string& type) {
    // The card travels 1080 units in 2 seconds at an even pace, in spite of the uneven inner
    // points 100 and 200. These units span the picture's width, so at 16 pixels the edge moves 8
    // pixels per second of composition time.
    const std::string record = R"({"ae_effectType": ")" + type + R"(", "ae_compDurations": [0, 2],
        "ae_animationInfos": {"animationMode": 1, "loopStart": 1},
        "ae_durations": {"TessoLayer": {"nodeDuration": [[0, 2]],
                                        "texDuration": {"InputTex": [[0.2, 2]], "baseTex": [[0, 2]]}}},
        "ae_attribute": {"colour": {"dahazeIntensity": 0, "useRangeMap": false, "saturationIntensity": 0},
                         "TessoLayer": {"layerType": "Image", "hasTransform": true, "opacity": 100}},
        "ae_keyframes": {"TessoLayer#position#vector":
            [[[0, 0, 1, 1], [0, 2], [[0, 0], [1080, 0], [100, 0], [200, 0]], [6415], [0]]]},
        "ae_sliderInfos": {"grey": [["colour", "saturationIntensity", "number", [true], 2, -1, 0, 0, [0], [1]]]},
        "ae_fadeoutInfos": {"time": 1, "infos": [["TessoLayer", "opacity", "number", [0]]]},
        "ae_transitionInputIndex": [["colour", "InputTex", 1], ["TessoLayer", "baseTex", 0]]})";
    // The record is captured by value, since the lambda outlives this function.
    return packageWith([record](SceneBuilder& scene) {
        SceneEntity& root = addComposition(scene, std::make_unique<TessoManager>(readExportData(record), newer));
        // The colour bundle draws into card; the layer takes it from there and lays it over the
        // scene's input.
        const TexturePtr card = scene.renderTexture();
        addColorAdjustBundle(scene, {"colour", scene.input(), card, &root});
        addLayer(scene, {"TessoLayer", card, scene.output(), &root}).baseTex = scene.input();
    });
}

TEST(Composition, PlaysKeyframesSlidersLoopsFadesAndTransitionsThroughTheRenderer) {
    constexpr Size size{16, 4};
    constexpr Pixel red{200, 0, 0, 255};
    constexpr Pixel grey{60, 60, 60, 255};
    // seconds is the length of one frame, so the times add up over the calls: 0.125, 0.5, 2.25 and
    // 5.5 for the effect.
    const auto expectAfter = [&](Rig& rig, double seconds, int edge, Pixel left, Pixel right) {
        rig.player.runFrame(seconds);
        const Picture expected = makePicture(size, [&](int x, int) { return x < edge ? left : right; });
        EXPECT_TRUE(matches(rig.player.result(), expected, 3)) << "edge at " << edge;
    };

    Rig effect(slidingCard("effect"), flatPicture(size, red));
    effect.play(R"({"intensity": ["grey", 1]})");
    // The card's InputTex begins at 0.2, so before that only the base shows.
    expectAfter(effect, 0.125, 16, red, grey);
    // At 0.5 the card has moved 0.5 * 8 = 4 pixels.
    expectAfter(effect, 0.375, 4, red, grey);
    // 2.25 falls into the loop from 1 to 2 and becomes 1.25, which puts the edge at 1.25 * 8 = 10.
    expectAfter(effect, 1.75, 10, red, grey);
    // 5.5 loops to 1.5, so the edge is at 12. The fade follows the clip's time and not the loop's:
    // it is half done, and the card lets half of the red through.
    expectAfter(effect, 3.25, 12, red, (red + grey) / 2);

    constexpr Pixel green{0, 150, 0, 255};
    constexpr Pixel blue{0, 0, 150, 255};
    Rig transition(slidingCard("transition"), flatPicture(size, red));
    // By ae_transitionInputIndex, input 0 becomes the layer's base and input 1 the card. Neither
    // has the size of the output, so both have to be scaled.
    transition.player.send(events::UserTexture{"#TransitionInput0", flatPicture({2, 2}, green)});
    transition.player.send(events::UserTexture{"#TransitionInput1", flatPicture({3, 3}, blue)});
    // Edge 4 belongs to composition time 0.5, which the transition reaches after 0.25 seconds; the
    // effect above needed 0.5.
    expectAfter(transition, 0.25, 4, green, blue);
    EXPECT_THAT(effect.log, testing::IsEmpty());
}

}  // namespace
}  // namespace zelvo::test
