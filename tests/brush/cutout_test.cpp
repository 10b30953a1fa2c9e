#include <array>
#include <functional>
#include <optional>

#include "brush/cutout/auto_stroke.h"
#include "support/painting.h"
#include "trials/composites.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;
using testing::Contains;

constexpr Size size{400, 300};
constexpr glm::vec2 centre(140, 150);

/// Two alike discs on a gradient with noise.
Picture discs() {
    Random random(3);
    return makePicture(size, [&](int x, int y) {
        const bool disc = std::hypot(x + 0.5 - 140, y + 0.5 - 150) < 80 || std::hypot(x - 330, y - 70) < 35;
        const glm::ivec3 colour = disc ? glm::ivec3(220, 60 + y / 4, 40) : glm::ivec3(40 + x / 6, 110, 150 + y / 6);
        return Pixel(colour + int(12 * random.uniform()), 255);
    });
}

Picture withAlpha(const Picture& picture, int alpha) {
    return makePicture(size, [&](int x, int y) { return Pixel(glm::ivec3(pixelAt(picture, x, y)), alpha); });
}

double nodeParameter(Rig& rig, std::string_view key) {
    return rig.host().graph().nodes().front().parameters.real(key, -99);
}

double stepCount(Rig& rig) {
    return rig.component<KeyValueTable>("Canvas").real(cutout::stepCountKey, -99);
}

/// The share of the pixels for which `counted` holds that `cut` keeps, each by its alpha.
double keptShare(const Picture& cut, const std::function<bool(int, int)>& counted) {
    double kept = 0;
    int count = 0;
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            if (!counted(x, y)) continue;
            ++count;
            kept += pixelAt(cut, x, y).a / 255.0;
        }
    }
    return kept / std::max(count, 1);
}

std::size_t pixelIndex(const Picture& picture, int x, int y) {
    return std::size_t(y) * std::size_t(picture.width) + std::size_t(x);
}

/// How closely what `package` keeps after a rough stroke with a 16 pixel brush follows the `object`.
double roughCutOverlap(const char* package, const Picture& picture, const std::vector<glm::vec2>& stroke,
                       const std::vector<bool>& object) {
    Rig rig(package, picture);
    return overlap(paint(rig.set("brush_size", 16), stroke).picture(), object);
}

/// That each auto cut-out, with a 16 px brush along `stroke`, keeps more than `least` of `object` by overlap.
void expectBothCutsKeep(const Picture& picture, const std::vector<glm::vec2>& stroke, const std::vector<bool>& object,
                        double least) {
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        EXPECT_GT(roughCutOverlap(package, picture, stroke, object), least) << package;
    }
}

TEST(Cutout, TheBrushKeepsAndTheEraserTrims) {
    const Picture input = withAlpha(discs(), 200);
    for (const auto& [package, start] : {std::pair{"zv_brush_cutout", 0}, std::pair{"zv_brush_cutout_eraser", 200}}) {
        Rig rig(package, input);
        const Picture before = rig.set("brush_size", 60).picture();
        EXPECT_TRUE(matches(before, withAlpha(input, start), 0));
        const Picture after = paint(rig, {{0.25, 0.5}, {0.5, 0.5}}).picture();
        EXPECT_TRUE(matches(after, before, 0, awayFrom({100, 150}, {200, 150}, 31)));
        EXPECT_TRUE(
            matches(after, withAlpha(input, 200 - start), 0, std::not_fn(awayFrom({100, 150}, {200, 150}, 24))));
        EXPECT_EQ(nodeParameter(rig, cutout::reinitKey), 1);
        EXPECT_EQ(stepCount(rig), -1);
        expectExactHistory(rig, "", {before, after});
        EXPECT_TRUE(matches(rig.set("brush_clear", 1).picture(), before, 0));
    }
}

TEST(AutoCutout, ARoughStrokeSelectsTheWholeObjectAndNoMore) {
    const Picture input = discs();
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, input);
        const Picture before = rig.set("brush_size", 16).picture();
        const Picture first = paint(rig, {{0.08, 0.45}, {0.62, 0.55}}).picture();
        EXPECT_TRUE(matches(first, before, 0, awayFrom(centre, centre, 82))) << package;
        EXPECT_TRUE(matches(first, input, 0, std::not_fn(awayFrom(centre, centre, 78)))) << package;
        EXPECT_EQ(stepCount(rig), 0);
        EXPECT_FALSE(rig.host().graph().boundInput(1));

        const Picture second = paint(rig, {{0.825, 0.23}}).picture();
        EXPECT_EQ(pixelAt(second, 355, 70).a + pixelAt(second, 140, 150).a, 2 * 255);
        expectExactHistory(rig, "", {before, first, second});
    }
}

TEST(AutoCutout, AStrokeOverOneOfTwoPeopleKeepsHerAlone) {
    const Picture two = twoPortraits().picture;
    const int seam = two.width / 2;
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, two);
        const Picture cut = paint(rig.set("brush_size", 12), {{0.25, 0.3}, {0.26, 0.6}, {0.25, 0.9}}).picture();
        const auto otherHalf = [&](int x, int) { return x >= seam + 8; };
        EXPECT_EQ(compare(cut, flatPicture({two.width, two.height}, Pixel(0)), Channels::Alpha, otherHalf).worst, 0)
            << package;
        for (const glm::ivec2 kept : {glm::ivec2(134, 126), glm::ivec2(60, 280), glm::ivec2(240, 280)}) {
            EXPECT_EQ(pixelAt(cut, kept.x, kept.y).a, 255) << package << " at " << kept.x << ", " << kept.y;
        }
    }
}

TEST(AutoCutout, AStrokeOverAPartOfAPersonKeepsAllOfThem) {
    // Over the cap alone, the cut kept the cap's white top; over the jacket, the jacket without the head; over the
    // face, the face and the collar. Each time, the whole person is meant.
    const Subject sitter = portrait();
    const auto at = [&](float x, float y) {
        return glm::ivec2(glm::round(glm::vec2(x, y) * glm::vec2(sitter.picture.width, sitter.picture.height)));
    };
    const std::vector<std::vector<glm::vec2>> strokes{{{0.4, 0.12}, {0.5, 0.1}, {0.6, 0.14}},
                                                      {{0.3, 0.8}, {0.5, 0.76}, {0.7, 0.85}},
                                                      {{0.45, 0.3}, {0.5, 0.4}, {0.55, 0.5}}};
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        for (std::size_t stroke = 0; stroke < strokes.size(); ++stroke) {
            Rig rig(package, sitter.picture);
            rig.player.setAnalysis(sitter.analysis);
            const Picture cut = paint(rig.set("brush_size", 12), strokes[stroke]).picture();
            for (const glm::ivec2 kept : {at(0.5, 0.1), at(0.5, 0.4), at(0.3, 0.85), at(0.7, 0.85)}) {
                EXPECT_EQ(pixelAt(cut, kept.x, kept.y).a, 255)
                    << package << ", stroke " << stroke << " at " << kept.x << ", " << kept.y;
            }
            for (const glm::ivec2 left : {at(0.03, 0.05), at(0.97, 0.05), at(0.97, 0.5)}) {
                EXPECT_EQ(pixelAt(cut, left.x, left.y).a, 0)
                    << package << ", stroke " << stroke << " at " << left.x << ", " << left.y;
            }
        }
    }
}

TEST(AutoCutout, AStrokeOverAThingHeldBeforeAPersonKeepsTheThingAlone) {
    // A green disc before the sitter's chest: her subject takes it in, but its outline runs nowhere along hers.
    const Subject sitter = portrait();
    const glm::vec2 middle(128, 235);
    Random random(5);
    const Picture held = makePicture({sitter.picture.width, sitter.picture.height}, [&](int x, int y) {
        const float noise = 16 * random.uniform();
        if (glm::distance(glm::vec2(x, y) + 0.5F, middle) < 35) return Pixel(glm::vec3(60, 170, 90) + noise, 255);
        return pixelAt(sitter.picture, x, y);
    });
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, held);
        rig.player.setAnalysis(sitter.analysis);
        const Picture cut = paint(rig.set("brush_size", 12), {{0.42, 0.78}, {0.5, 0.8}, {0.58, 0.77}}).picture();
        EXPECT_EQ(pixelAt(cut, 128, 235).a, 255) << package;
        EXPECT_EQ(compare(cut, flatPicture({held.width, held.height}, Pixel(0)), Channels::Alpha,
                          [&](int x, int y) { return glm::distance(glm::vec2(x, y), middle) > 40; })
                      .worst,
                  0)
            << package;
    }
}

/// Cuts `picture` in both packages along `stroke`, with a face above the `person` and the app's subject mask of them,
/// and checks that the head and both sides of the body are kept and nothing where `leftOut` says.
void expectPersonCutLeavesOut(const Picture& picture, const std::function<bool(int, int)>& person,
                              const std::vector<glm::vec2>& stroke, const std::function<bool(int, int)>& leftOut) {
    Analysis analysis = facesIn({{0.42F, 0.15F, 0.16F, 0.3F}});
    analysis.subjectMask =
        makePicture(size, [&](int x, int y) { return Pixel(glm::ivec3(person(x, y) ? 255 : 0), 255); });
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, picture);
        rig.player.setAnalysis(analysis);
        const Picture cut = paint(rig.set("brush_size", 12), stroke).picture();
        for (const glm::ivec2 kept : {glm::ivec2(200, 90), glm::ivec2(160, 250), glm::ivec2(240, 250)}) {
            EXPECT_EQ(pixelAt(cut, kept.x, kept.y).a, 255) << package << " at " << kept.x << ", " << kept.y;
        }
        EXPECT_EQ(compare(cut, flatPicture(size, Pixel(0)), Channels::Alpha, leftOut).worst, 0) << package;
    }
}

TEST(AutoCutout, AStrokeOverAPersonLeavesOutAThingBesideThemThatItDoesNotTouch) {
    // A banner in the stripes of the coat runs on from the person's side off the frame, with no edge between them: the
    // colours cannot tell them apart, but the app's subject mask says where the person ends.
    const auto person = [](int x, int y) {
        return std::hypot((x + 0.5) / 40 - 5, (y + 0.5) / 55 - 90.0 / 55) < 1 || (x >= 140 && x < 260 && y >= 160);
    };
    const auto banner = [](int x, int y) { return x >= 260 && y >= 110; };
    Random random(7);
    const Picture picture = makePicture(size, [&](int x, int y) {
        constexpr std::array stripes{glm::ivec3(170, 35, 45), glm::ivec3(225, 225, 220), glm::ivec3(35, 40, 80)};
        const glm::ivec3 colour = y < 150 && person(x, y)        ? glm::ivec3(205, 150, 120)
                                  : person(x, y) || banner(x, y) ? stripes.at(std::size_t(y / 14 % 3))
                                                                 : glm::ivec3(150 + x / 20, 150 + x / 20, 145);
        return Pixel(colour + int(10 * random.uniform()), 255);
    });
    expectPersonCutLeavesOut(picture, person, {{0.5, 0.2}, {0.49, 0.55}, {0.5, 0.9}},
                             [&](int x, int y) { return banner(x, y) && x >= 275; });
}

TEST(AutoCutout, AStrokeOverAPersonLeavesOutASmallThingStandingOutFromThem) {
    // A thin pole of the face's colour rises from the top of the head nearly to the frame, as a flagpole behind a
    // sitter can: it is small beside the person, but no sliver of their outline runs so far from it.
    const auto person = [](int x, int y) {
        return std::hypot((x + 0.5) / 40 - 5, (y + 0.5) / 55 - 90.0 / 55) < 1 || (x >= 120 && x < 280 && y >= 150);
    };
    const auto pole = [](int x, int y) { return x >= 195 && x < 205 && y >= 2 && y < 60; };
    Random random(7);
    const Picture picture = makePicture(size, [&](int x, int y) {
        const glm::ivec3 colour = (y < 150 && person(x, y)) || pole(x, y) ? glm::ivec3(205, 150, 120)
                                  : person(x, y)                          ? glm::ivec3(35, 40, 80)
                                                                          : glm::ivec3(150 + x / 20, 150 + x / 20, 145);
        return Pixel(colour + int(10 * random.uniform()), 255);
    });
    expectPersonCutLeavesOut(picture, person, {{0.5, 0.25}, {0.49, 0.55}, {0.5, 0.9}},
                             [](int, int y) { return y < 20; });
}

TEST(AutoCutout, AStrokeKeepsTheObjectWithoutTheThingOfItsColoursBesideIt) {
    const Composite& composite = test::composite("an object partly of the backdrop's colours");
    const CompositeScene scene = sceneOf(composite);
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.7);
}

TEST(AutoCutout, AStrokeRunningOffBothEndsOfTheObjectKeepsOffThePlainBackdrop) {
    // Down through the object and beyond it at the top and the bottom, onto a flag: the cut with the stroke held took
    // in the flag below the object and the face beside it, an overlap of 0.33, and stood for the first cut.
    const Composite& composite = test::composite("an object partly of the backdrop's colours");
    const CompositeScene scene = sceneOf(composite);
    expectBothCutsKeep(scene.picture, {{0.55, 0.08}, {0.55, 0.5}, {0.55, 0.9}}, scene.object, 0.6);
}

Picture mirrored(const Picture& picture) {
    return makePicture({picture.width, picture.height},
                       [&](int x, int y) { return pixelAt(picture, picture.width - 1 - x, y); });
}

Picture upsideDown(const Picture& picture) {
    return makePicture({picture.width, picture.height},
                       [&](int x, int y) { return pixelAt(picture, x, picture.height - 1 - y); });
}

/// With red, green and blue taken from the channels `turns` further on.
Picture withColoursTurned(const Picture& picture, int turns) {
    return makePicture({picture.width, picture.height}, [&](int x, int y) {
        const Pixel pixel = pixelAt(picture, x, y);
        const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
        const auto channel = [&](int c) { return channels[std::size_t((c + 3 - turns % 3) % 3)]; };
        return Pixel(channel(0), channel(1), channel(2), pixel.a);
    });
}

TEST(AutoCutout, AStrokeAlongABentArmKeepsItsForearmThatTheColourCutLeftOut) {
    // An arm filled with the portrait's dark uniform, over its flag: the colour cut kept the elbow, where the stroke
    // meets white and purple, and left out half of the forearm, which is thinner than the upper arm.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("a bent arm across the frame");
    const CompositeScene scene = sceneOf(
        composite, {mirrored(portrait), withColoursTurned(mirrored(portrait), 2), withColoursTurned(portrait, 2)});
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, scene.picture);
        const Picture cut = paint(rig.set("brush_size", 16), composite.stroke).picture();
        // The forearm is the part of the arm right of the middle.
        const double forearmKept =
            keptShare(cut, [&](int x, int y) { return x >= cut.width / 2 && scene.object[pixelIndex(cut, x, y)]; });
        EXPECT_GT(forearmKept, 0.75) << package;
    }
}

TEST(AutoCutout, TheFinerCutLeavesOutAThingBehindTheObjectThatTheCoarserCutToldApart) {
    // The object, filled with the mirrored portrait, before others filled with it in turned colours. The finer cut
    // kept a part of one of those, which the coarser cut had left out as a thing behind: an overlap of 0.83, where the
    // quick cut's was 0.91.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("an object before others alike");
    const CompositeScene scene = sceneOf(
        composite, {withColoursTurned(mirrored(portrait), 2), mirrored(portrait), withColoursTurned(portrait, 1)});
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        EXPECT_GT(roughCutOverlap(package, scene.picture, composite.stroke, scene.object), 0.9) << package;
    }
}

TEST(AutoCutout, AStrokeOverAnObjectLeavesOutAThingBehindItOfTheSameColours) {
    // The object, filled with the portrait upside down, before a disc filled with it as it stands: the two share their
    // colours, so that none of the disc is unlike what the stroke met, and each cut kept the disc with the object, an
    // overlap of 0.45.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("an object before others alike");
    const CompositeScene scene = sceneOf(composite, {withColoursTurned(portrait, 2), upsideDown(portrait), portrait});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.9);
}

TEST(AutoCutout, AStrokeOverAnObjectLeavesOutAThingBehindItThoughThePatchBeyondItsEdgeRunsOffThePicture) {
    // The object, filled with the portrait in turned colours, before a disc filled with it mirrored and upside down,
    // over the portrait mirrored. Beyond the strongest edge from the stroke lay the disc and a patch of the backdrop
    // below the object, which runs off the picture; judged as one, the two showed none of a thing's round, and each
    // cut kept the disc, an overlap of 0.60.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("an object before others alike");
    const CompositeScene scene = sceneOf(composite, {mirrored(portrait), withColoursTurned(portrait, 1),
                                                     withColoursTurned(upsideDown(mirrored(portrait)), 1)});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.85);
}

TEST(AutoCutout, TheFinerCutKeepsWhatTheStrokeRanOverThatTheCoarserCutKept) {
    // The object, filled with the portrait upside down, over the portrait in turned colours: the stroke runs over the
    // sitter's dark uniform and, at its bend, her white collar. The finer picture's edges took the stroke on the
    // uniform for the backdrop, and the finer cut kept little but the collar and the skin beside it, an overlap of
    // 0.15, where the quick cut kept the uniform too and came to 0.79.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("an object partly of the backdrop's colours");
    const CompositeScene scene = sceneOf(composite, {withColoursTurned(portrait, 2), upsideDown(portrait)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.75);
}

TEST(AutoCutout, TheFinerCutKeepsALargePartThatTheStrokeRanOverBeyondTheCoarserCut) {
    // An object that fills the frame, filled with the portrait mirrored and upside down in turned colours, over it as
    // it is: the stroke's upper end runs over the dark uniform, which the coarser picture joined to the dark backdrop
    // beyond. The finer cut kept it, but it lay beyond the finer reach of the coarser cut, which kept most of the
    // object, and was left out as another thing: an overlap of 0.85.
    const Picture portrait = upsideDown(mirrored(test::portrait().picture));
    const Composite& composite = test::composite("an object that fills the frame");
    const CompositeScene scene = sceneOf(composite, {portrait, withColoursTurned(portrait, 2)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.93);
}

TEST(AutoCutout, AStrokeWiderThanAThinHandleKeepsOffWhatItsRimRunsOverOnBothSides) {
    // A spoon filled with the portrait over the portrait in turned colours: the stroke, wider than the handle, runs
    // onto the backdrop on both sides of it, and the first guess from all of the stroke took in what its rim met,
    // which the cut then kept with the spoon: an overlap of 0.14 quick and 0.12 finer.
    const Picture portrait = test::portrait().picture;
    Composite composite = test::composite("a spoon with a thin handle");
    composite.fills[0] = {{0.3, 0.3}, 0.5};
    const CompositeScene scene = sceneOf(composite, {withColoursTurned(portrait, 1), portrait});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.9);
}

TEST(AutoCutout, AStrokeOverAnObjectThatFillsTheFrameLeavesOutAThingOfItsColoursAlongASideBesideIt) {
    // The object, filled with the portrait, over it mirrored, where the mirrored sitter's cap and face run down the
    // side of the frame beside the object. The first guess stopped at the object's outline, short of that side, but
    // the colour cut took them in for the object's own dark uniform and face.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("an object that fills the frame");
    const CompositeScene scene =
        sceneOf(composite, {mirrored(portrait), portrait, withColoursTurned(upsideDown(portrait), 2)});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.9);
}

TEST(AutoCutout, TheFinerCutKeepsNoBandOfAThingBesideItThatRunsOffThePicture) {
    // A head on shoulders, filled with the portrait mirrored and upside down, over it mirrored, where the sitter's dark
    // cap and face run off the side of the frame beside the shoulders. The finer cut took them in, and left them out
    // only beyond the reach of a finer shape: the band of them along the coarser outline stayed, an overlap of 0.956.
    const Picture portrait = mirrored(test::portrait().picture);
    const Composite& composite = test::composite("a head on shoulders");
    const CompositeScene scene = sceneOf(composite, {portrait, upsideDown(portrait)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.97);
}

TEST(AutoCutout, AStrokeOverAnObjectThatFillsTheFrameKeepsItsOwnPartJoinedAcrossItsOutlineToAThingAlongASide) {
    // The object, filled with the portrait upside down, over it mirrored. The first guess stopped short of the
    // object's dark shoulder, and the colour cut took it in joined across the outline to the mirrored sitter's dark
    // cap, which meets the side of the frame only near a corner: left out with the cap, the shoulder went too, an
    // overlap of 0.76 where keeping both gave 0.81. The fills are sampled from the portrait at its full size, as a
    // photo's would be: from the smaller portrait the cut goes another way.
    const Picture portrait = test::fullSizePortrait().picture;
    const Composite& composite = test::composite("an object that fills the frame");
    const CompositeScene scene =
        sceneOf(composite, {mirrored(portrait), upsideDown(portrait), withColoursTurned(portrait, 2)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto", scene.picture, composite.stroke, scene.object), 0.79);
}

TEST(AutoCutout, ACutFromTheFrameStandingForAShrunkCutLeavesOutTheFlagAlongASideThatTheOthersDoNotReach) {
    // A spoon filled with the portrait upside down, over it mirrored as well, where the flag runs down the right side
    // of the frame. The first cut counted as shrunk, and the cut from the frame that stood for it kept the flag's
    // stripes along that side, which neither the first cut nor the one with the stroke held reached: a quarter of
    // what lies beside the spoon. The sitter's dark uniform, which the first cut kept too, is still taken in.
    const Picture portrait = test::portrait().picture;
    Composite composite = test::composite("a spoon with a thin handle");
    composite.fills[0] = {{0.5, 0}, 0.5};
    const CompositeScene scene = sceneOf(composite, {upsideDown(mirrored(portrait)), upsideDown(portrait)});
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, scene.picture);
        const Picture cut = paint(rig.set("brush_size", 16), composite.stroke).picture();
        EXPECT_LT(keptShare(cut, [&](int x, int y) { return !scene.object[pixelIndex(cut, x, y)]; }), 0.2) << package;
    }
}

/// Spoons filled with skin over a face, each with its stroke, wider than the handle.
std::vector<std::pair<Composite, CompositeScene>> thinHandlesOverAFace() {
    const Picture portrait = test::portrait().picture;
    const std::array scenes{
        std::pair{std::pair{glm::vec2(0.3, 0.3), 0.5F}, std::array{mirrored(portrait), upsideDown(portrait)}},
        std::pair{std::pair{glm::vec2(0, 0.4), 0.6F}, std::array{upsideDown(mirrored(portrait)), mirrored(portrait)}},
    };
    std::vector<std::pair<Composite, CompositeScene>> handles;
    for (const auto& [fill, photos] : scenes) {
        Composite composite = test::composite("a spoon with a thin handle");
        composite.fills[0] = fill;
        handles.emplace_back(composite, sceneOf(composite, {photos.begin(), photos.end()}));
    }
    return handles;
}

TEST(AutoCutout, AThinHandleOfTheColoursBesideItIsNotTakenForAShrunkCut) {
    // The cut with all of the stroke held learnt the face's colours from the handle and spread over the face; as it
    // kept more than twice the spoon, the first cut counted as shrunk, and the cut made again, with the face, stood for
    // it: an overlap of 0.12 and 0.20.
    for (const auto& [composite, scene] : thinHandlesOverAFace()) {
        EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto", scene.picture, composite.stroke, scene.object), 0.6)
            << composite.fills[0].first.x;
    }
}

TEST(AutoCutout, TheFinerCutKeepsOffBothSidesOfAThinHandleWhereTheCoarserOneDid) {
    // On the finer picture, the watershed from the middle of the stroke leaked across the handle's weak edge into the
    // face on one side, so the stroke's rim seemed to run off the handle on the other side alone, and the finer cut
    // kept the face: an overlap of 0.13 and 0.27, where the coarser guess had stopped at both edges.
    for (const auto& [composite, scene] : thinHandlesOverAFace()) {
        EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object),
                  0.65)
            << composite.fills[0].first.x;
    }
}

TEST(AutoCutout, TheFinerCutLeavesOutAFaceOfTheObjectsColoursBesideIt) {
    // A spoon filled with skin beside a face: the finer cut, made from the frame, kept the face with the spoon where
    // the coarser first cut had left it out, about five times the spoon's area, an overlap of 0.19.
    const Picture portrait = test::portrait().picture;
    const Composite& composite = test::composite("a spoon with a thin handle");
    const CompositeScene scene = sceneOf(composite, {portrait, mirrored(portrait)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.65);
}

TEST(AutoCutout, TheFinerCutLeavesOutAThinThingThatRunsOnBesideTheHandle) {
    // A spoon filled with the skin of the mirrored portrait, over the flag, whose gold pole runs up behind the top of
    // the handle. The finer cut kept the pole from there to the frame, within its reach of the coarser outline along
    // the handle: an overlap of 0.75, where the quick cut came to 0.995.
    const Picture portrait = test::portrait().picture;
    Composite composite = test::composite("a spoon with a thin handle");
    composite.fills[1] = {{0.35, 0.35}, 0.2};
    const CompositeScene scene = sceneOf(composite, {portrait, mirrored(portrait)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.9);
}

TEST(AutoCutout, TheFinerCutLeavesOutAThingBehindTheObjectThatTheStrokeDoesNotTouch) {
    // A cup before a bowl, each filled with the portrait, the bowl's in other hues. The finer first cut kept the bowl
    // with the cup, twice the cup's area, where the coarser cut kept the cup alone: an overlap of 0.46.
    const Picture portrait = test::portrait().picture;
    const Picture cup = mirrored(portrait);
    const Picture bowl = withColoursTurned(cup, 1);
    const Composite& composite = test::composite("a cup before a bowl");
    const CompositeScene scene = sceneOf(composite, {portrait, cup, bowl});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.9);
}

bool inEllipse(glm::vec2 at, glm::vec2 centre, glm::vec2 radii) {
    const glm::vec2 offset = (at - centre) / radii;
    return glm::dot(offset, offset) < 1;
}

/// A brown plate, in front, and a stroke along it.
bool onTheFrontPlate(glm::vec2 at) {
    return inEllipse(at, {180, 175}, {95, 72});
}
const std::vector<glm::vec2> alongTheFrontPlate{{0.3, 0.55}, {0.45, 0.6}, {0.6, 0.58}};
constexpr glm::ivec3 plateBrown(110, 75, 55);
constexpr glm::vec2 backPlateCentre(295, 110);

/// A brown object before a plate that touches no side of the frame, on a pale wall, with the object's outline. The
/// plate is navy but where `plateColour` says otherwise.
std::pair<Picture, std::vector<bool>> beforeAPlate(
    const std::function<bool(glm::vec2)>& isObject,
    const std::function<std::optional<glm::ivec3>(glm::vec2)>& plateColour = [](glm::vec2) { return std::nullopt; }) {
    Random random(5);
    std::vector<bool> object;
    const Picture picture = makePicture(size, [&](int x, int y) {
        const glm::vec2 at = glm::vec2(x, y) + 0.5F;
        object.push_back(isObject(at));
        glm::ivec3 colour(190 + x / 10, 195 + y / 12, 205);
        if (glm::distance(at, backPlateCentre) < 70) colour = plateColour(at).value_or(glm::ivec3(45, 50, 95));
        if (isObject(at)) colour = plateBrown;
        return Pixel(colour + int(14 * random.uniform()), 255);
    });
    return {picture, object};
}

TEST(AutoCutout, AStrokeOverAPlateBeforeAnotherOfOtherColoursLeavesTheOtherOut) {
    // The edge between the two plates is weaker than the other's own against the wall: the first guess took it in,
    // and the colour models learnt its colours as the object's.
    const auto [plates, object] = beforeAPlate(onTheFrontPlate);
    expectBothCutsKeep(plates, alongTheFrontPlate, object, 0.95);
}

TEST(AutoCutout, AStrokeOverAPanBeforeAPlateLeavesThePlateOutThoughItFillsTheBendOfTheHandle) {
    // Without the plate the pan is less solid, by 0.07 of its convex hull, which a thing holding the object together
    // would make it lose too.
    const auto pan = [](glm::vec2 at) {
        const glm::vec2 from(220, 120);
        const glm::vec2 to(240, 30);
        const glm::vec2 along = glm::normalize(to - from);
        const float share = glm::dot(at - from, along);
        const bool handle = share > 0 && share < glm::distance(from, to) &&
                            std::abs(glm::dot(at - from, glm::vec2(-along.y, along.x))) < 8;
        return handle || onTheFrontPlate(at);
    };
    const auto [picture, object] = beforeAPlate(pan);
    expectBothCutsKeep(picture, alongTheFrontPlate, object, 0.95);
}

TEST(AutoCutout, AStrokeOverAPlateBeforeAnotherSpokedInItsColoursLeavesTheOtherOut) {
    // Spokes of the front plate's brown part the navy of the other into wedges, each mostly within the cut's outline
    // and too thin to stand out by itself, though they meet in the gaps between the spokes and the front plate.
    const auto spokes = [](glm::vec2 at) -> std::optional<glm::ivec3> {
        const glm::vec2 offset = at - backPlateCentre;
        const float turns = 6 * std::atan2(offset.y, offset.x) / glm::two_pi<float>();
        const bool spoke =
            std::abs(turns - std::round(turns)) * glm::length(offset) < 1.5F && !inEllipse(at, {180, 175}, {99, 76});
        return spoke ? std::optional(plateBrown) : std::nullopt;
    };
    const auto [plates, object] = beforeAPlate(onTheFrontPlate, spokes);
    expectBothCutsKeep(plates, alongTheFrontPlate, object, 0.95);
}

TEST(AutoCutout, AStrokeOverACupLeavesOutTheBowlBehindItThoughItsColoursRunOnIntoTheCupsShade) {
    // Neither the red bowl nor the cup's dark side has colours that the stroke met, and the two meet: as one, they
    // show too little of their round to stand behind the cup, and each cut kept the bowl, an overlap of 0.55.
    Random random(7);
    const auto plain = [&](const std::function<glm::ivec3(glm::vec2)>& colourAt) {
        return makePicture(size, [&](int x, int y) {
            return Pixel(colourAt((glm::vec2(x, y) + 0.5F) / size.vec()) + int(14 * random.uniform()), 255);
        });
    };
    const Picture wall = plain([](glm::vec2 at) { return glm::ivec3(190 + 40 * at.x, 195 + 25 * at.y, 205); });
    const Picture cup =
        plain([](glm::vec2 at) { return at.x < 0.47F ? glm::ivec3(60, 40, 30) : glm::ivec3(200, 160, 110); });
    const Picture bowl = plain([](glm::vec2) { return glm::ivec3(170, 40, 40); });
    const Composite& composite = test::composite("a cup before a bowl");
    const CompositeScene scene = sceneOf(composite, {wall, cup, bowl});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.95);
}

TEST(AutoCutout, TheFinerCutLeavesOutASliverOfTheThingBehindThatTheCoarserOneDoesNotReach) {
    // The same in other hues and turned about, where both cuts keep the cup: the finer one also kept a sliver of the
    // bowl beside it, of the cup's colours, and came to 0.957 where the coarser one came to 0.996.
    const Picture portrait = test::portrait().picture;
    const auto turned = [](const Picture& picture) {
        return makePicture({picture.width, picture.height}, [&](int x, int y) {
            const Pixel pixel = pixelAt(picture, x, y);
            return Pixel(pixel.g, pixel.b, pixel.r, pixel.a);
        });
    };
    const Composite& composite = test::composite("a cup before a bowl");
    const CompositeScene scene =
        sceneOf(composite, {turned(mirrored(portrait)), mirrored(portrait), portrait, turned(portrait)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.98);
}

TEST(AutoCutout, TheFinerCutFromTheFrameKeepsNoBandOfTheBackdropThatItSpreadOver) {
    // A stroke that begins on a flag and ends on a bent arm. The finer cut, made from the frame, spread over the flag;
    // its stars beyond the coarser cut's reach were left out, but a star and a band of flag within it were kept, an
    // overlap of 0.33.
    const Picture portrait = test::portrait().picture;
    const Picture flag = makePicture({portrait.width, portrait.height}, [&](int x, int y) {
        const Pixel pixel = pixelAt(portrait, portrait.width - 1 - x, y);
        return Pixel(pixel.g, pixel.b, pixel.r, pixel.a);
    });
    const Composite& composite = test::composite("a bent arm across the frame");
    const CompositeScene scene = sceneOf(composite, {flag, portrait});
    std::vector<glm::vec2> stroke;
    for (int i = 0; i <= 11; ++i) {
        const float along = static_cast<float>(i) / 11;
        stroke.push_back(along < 0.5F ? glm::mix(glm::vec2(0.92, 0.3), glm::vec2(0.75, 0.4), 2 * along)
                                      : glm::mix(glm::vec2(0.75, 0.4), glm::vec2(0.6, 0.45), 2 * along - 1));
    }
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, stroke, scene.object), 0.4);
}

/// A dark red saucer about `centre` on a wooden table, its lower left in its own shade and set off from the shadow
/// below it by its bright rim alone. The shadow, cast towards `shadowCentre`, has the colours of that shade, fades into
/// the wood and runs to the bottom of the frame. With the saucer's outline.
std::pair<Picture, std::vector<bool>> saucerOnTable(glm::dvec2 centre, glm::dvec2 shadowCentre) {
    const auto onSaucer = [&](double x, double y, double reach) {
        return std::hypot((x - centre.x) / 150, (y - centre.y) / 105) < reach;
    };
    Random random(5);
    const Picture table = makePicture(size, [&](int x, int y) {
        const double grain = 14 * std::sin(0.8 * y + 3 * std::sin(0.03 * x)) + 16 * random.uniform();
        const glm::dvec3 wood = glm::dvec3(200, 140, 90) + grain;
        if (onSaucer(x, y, 0.97)) {
            const bool shaded = y > centre.y + 20 + 0.5 * (x - centre.x);
            return Pixel(
                glm::ivec3(shaded ? glm::dvec3(44, 6, 3) : glm::dvec3(150, 30, 12)) + int(6 * random.uniform()), 255);
        }
        if (onSaucer(x, y, 1)) return Pixel(170, 45, 15, 255);
        const double lit =
            glm::smoothstep(1.0, 1.06, std::hypot((x - shadowCentre.x) / 150.0, (y - shadowCentre.y) / 105.0));
        return Pixel(glm::ivec3(glm::mix(glm::dvec3(44, 6, 3) + 6 * random.uniform(), wood, lit)), 255);
    });
    std::vector<bool> saucer;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) saucer.push_back(onSaucer(x + 0.5, y + 0.5, 1));
    }
    return {table, saucer};
}

TEST(AutoCutout, AStrokeOverASaucerLeavesOutTheShadowThatItCastsOnTheTable) {
    // The colour cuts took the shadow in with the saucer, an overlap of 0.88.
    const auto [table, saucer] = saucerOnTable({200, 185}, {185, 200});
    expectBothCutsKeep(table, {{0.5, 0.3}, {0.45, 0.55}, {0.4, 0.75}}, saucer, 0.95);
}

TEST(AutoCutout, AStrokeOverASaucerLeavesOutTheWideBandOfShadowThatItCastsOnTheTable) {
    // With the light further to the right, the shadow runs along the saucer's foot as a band of about a quarter of the
    // saucer's area, too large for a shadow by its area alone, and the cuts kept it, an overlap of 0.81.
    const auto [table, saucer] = saucerOnTable({215, 170}, {185, 200});
    expectBothCutsKeep(table, {{0.5, 0.3}, {0.5, 0.5}, {0.45, 0.7}}, saucer, 0.95);
}

TEST(AutoCutout, AStrokeOverASaucerLeavesOutTheShadowThatItsRimFadesInto) {
    // A red saucer on a wooden table whose rim darkens softly into the shadow that it casts down to the bottom of the
    // frame, with no edge between the two: the first guess ran on into the shadow, and the cuts kept it, an overlap of
    // 0.89.
    const auto onSaucer = [](double x, double y) { return std::hypot((x - 210) / 140, (y - 196) / 95); };
    const auto inShadow = [](double x, double y) { return std::hypot((x - 200) / 144, (y - 211) / 98); };
    Random random(7);
    const Picture table = makePicture(size, [&](int x, int y) {
        const double grain = 14 * std::sin(0.8 * y + 3 * std::sin(0.03 * x)) + 16 * random.uniform();
        const glm::dvec3 wood = glm::dvec3(200, 140, 90) + grain;
        const glm::dvec3 shade = wood * 0.16;
        const double rim = onSaucer(x, y);
        if (rim < 1) {
            const double dark = y > 196 ? glm::smoothstep(0.9, 1.0, rim) : 0.0;
            return Pixel(glm::ivec3(glm::mix(glm::dvec3(160, 32, 14), shade, dark)) + int(6 * random.uniform()), 255);
        }
        return Pixel(glm::ivec3(glm::mix(shade, wood, glm::smoothstep(0.97, 1.03, inShadow(x, y)))), 255);
    });
    std::vector<bool> saucer;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) saucer.push_back(onSaucer(x + 0.5, y + 0.5) < 1);
    }
    expectBothCutsKeep(table, {{0.4, 0.5}, {0.55, 0.6}, {0.7, 0.55}}, saucer, 0.95);
}

TEST(AutoCutout, AStrokeOverASaucerAloneKeepsTheCupOnItWithItsRimAndCoffee) {
    // A cup seen from above on its saucer, on a wooden table, with a stroke across the saucer below the cup: the first
    // guess stopped at the cup's white rim, and the cuts left out the rim and the coffee that it rings, whose colours
    // are about the wood's, an overlap of 0.76.
    const auto inEllipse = [](double x, double y, glm::dvec2 centre, glm::dvec2 radii) {
        return std::hypot((x - centre.x) / radii.x, (y - centre.y) / radii.y) < 1;
    };
    const glm::dvec2 rim(200, 95);
    const auto onCup = [&](double x, double y) {
        if (inEllipse(x, y, {200, 185}, {165, 110})) return true;
        for (int down = 0; down <= 70; down += 2) {
            if (inEllipse(x, y, rim + glm::dvec2(0, down), {85, 55})) return true;
        }
        return false;
    };
    Random random(9);
    const Picture table = makePicture(size, [&](int x, int y) {
        const double grain = 14 * std::sin(0.8 * y + 3 * std::sin(0.03 * x)) + 16 * random.uniform();
        const int noise = int(6 * random.uniform());
        if (inEllipse(x, y, rim, {76, 47})) return Pixel(glm::ivec3(190, 128, 78) + noise, 255);
        if (inEllipse(x, y, rim, {85, 55})) return Pixel(glm::ivec3(236, 228, 218) + noise, 255);
        // The cup's right side is in its own shade.
        if (onCup(x, y))
            return Pixel((x > 200 && y > 95 ? glm::ivec3(128, 28, 14) : glm::ivec3(150, 34, 16)) + noise, 255);
        return Pixel(glm::ivec3(glm::dvec3(200, 140, 90) + grain), 255);
    });
    std::vector<bool> cup;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) cup.push_back(onCup(x + 0.5, y + 0.5));
    }
    expectBothCutsKeep(table, {{0.2, 0.75}, {0.5, 0.82}, {0.8, 0.75}}, cup, 0.95);
}

TEST(AutoCutout, TheMatteKeepsTheHighlightAlongAGlossyRim) {
    // A white highlight just inside the rim of a red disc on wood is like neither colour: taken for a mix of the two,
    // it was cut away, and the rim beyond it left in dashes.
    Random random(7);
    const auto fromCentre = [](double x, double y) { return std::hypot(x - 200, y - 150); };
    const Picture disc = makePicture(size, [&](int x, int y) {
        const double from = fromCentre(x + 0.5, y + 0.5);
        const bool red = from < 78 || (from > 80 && from < 81);
        const glm::ivec3 colour = red         ? glm::ivec3(170, 40, 20)
                                  : from < 81 ? glm::ivec3(250, 245, 240)
                                              : glm::ivec3(190, 120, 70);
        return Pixel(colour + int(8 * random.uniform()), 255);
    });
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, disc);
        const Picture cut = paint(rig.set("brush_size", 16), {{0.35, 0.5}, {0.5, 0.45}, {0.65, 0.5}}).picture();
        double kept = 0;
        int count = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const double from = fromCentre(x + 0.5, y + 0.5);
                if (from > 78 && from < 80) {
                    kept += pixelAt(cut, x, y).a / 255.0;
                    ++count;
                }
            }
        }
        EXPECT_GT(kept / count, 0.9) << package;
    }
}

bool onFurryFace(int x, int y) {
    return x < 330 && std::hypot(x - 200, y - 160) < 190;
}

/// How much of the furry face a cut keeps, and how many pixels beside it.
struct FaceKept {
    int face = 0;
    int kept = 0;
    int besideKept = 0;
};

FaceKept faceKeptBy(const Picture& cut) {
    FaceKept counts;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const bool kept = pixelAt(cut, x, y).a > 127;
            counts.face += int(onFurryFace(x, y));
            counts.kept += int(onFurryFace(x, y) && kept);
            counts.besideKept += int(!onFurryFace(x, y) && kept);
        }
    }
    return counts;
}

/// Each stroke, in both packages, keeps more than `leastKept` of the furry face in `picture` and less than a hundredth
/// of what lies beside it.
void expectEachStrokeKeepsTheFace(const Picture& picture, const std::vector<std::vector<glm::vec2>>& strokes,
                                  double leastKept = 0.9) {
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        for (const std::vector<glm::vec2>& stroke : strokes) {
            Rig rig(package, picture);
            const FaceKept counts = faceKeptBy(paint(rig.set("brush_size", 16), stroke).picture());
            EXPECT_GT(counts.kept, leastKept * counts.face) << package << " from " << stroke[0].x;
            EXPECT_LT(counts.besideKept, 0.01 * (int(size.area()) - counts.face)) << package << " from " << stroke[0].x;
        }
    }
}

/// A furry face that fills most of the frame, with two eyes of a colour found nowhere else, before a pale wall whose
/// tones the fur shares in part. Its strands run down, `strandPeriod` pixels over 2 pi apart.
Picture furryFace(double strandPeriod = 5) {
    Random random(5);
    return makePicture(size, [&](int x, int y) {
        const bool eye = std::hypot(x - 150, y - 120) < 14 || std::hypot(x - 250, y - 120) < 14;
        const bool face = onFurryFace(x, y);
        const double stripe = 0.5 + 0.5 * std::sin(x / strandPeriod + 3 * random.uniform());
        const glm::ivec3 fur = glm::ivec3(glm::mix(glm::dvec3(200, 170, 140), glm::dvec3(110, 80, 55), stripe));
        const glm::ivec3 colour = eye ? glm::ivec3(120, 160, 40) : face ? fur : glm::ivec3(215, 190, 175);
        return Pixel(colour + int(20 * random.uniform()), 255);
    });
}

TEST(AutoCutout, AStrokeAcrossAFaceKeepsMoreThanItsEyes) {
    const std::vector<glm::vec2> stroke{{0.37, 0.4}, {0.5, 0.55}, {0.63, 0.4}};
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, furryFace());
        const Picture cut = paint(rig.set("brush_size", 16), stroke).picture();
        int stroked = 0;
        int kept = 0;
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
            constexpr int steps = 50;
            for (int step = 0; step < steps; ++step) {
                const glm::ivec2 at(glm::mix(stroke[i], stroke[i + 1], float(step) / steps) * size.vec());
                ++stroked;
                kept += int(pixelAt(cut, at.x, at.y).a > 127);
            }
        }
        EXPECT_GT(kept, 0.9 * stroked) << package;
        EXPECT_EQ(pixelAt(cut, 380, 150).a, 0) << package;
    }
}

TEST(AutoCutout, AStrokeThatRunsOntoTheWallLeavesTheWallOut) {
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, furryFace());
        const Picture cut = paint(rig.set("brush_size", 16), {{0.97, 0.55}, {0.63, 0.4}, {0.37, 0.4}}).picture();
        for (const glm::ivec2 wall : {glm::ivec2(380, 150), glm::ivec2(370, 190), glm::ivec2(388, 165)}) {
            EXPECT_EQ(pixelAt(cut, wall.x, wall.y).a, 0) << package << " at " << wall.x << ", " << wall.y;
        }
    }
}

TEST(AutoCutout, AStrokeDownThroughOneEyeKeepsMostOfTheFace) {
    // Both cuts once shrank onto the eye alone, which holds neither end of such a stroke.
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        for (const std::vector<glm::vec2>& stroke :
             {std::vector<glm::vec2>{{0.3, 0.1}, {0.375, 0.4}, {0.35, 0.9}}, {{0.5, 0.1}, {0.625, 0.4}, {0.5, 0.8}}}) {
            Rig rig(package, furryFace());
            const Picture cut = paint(rig.set("brush_size", 16), stroke).picture();
            const FaceKept counts = faceKeptBy(cut);
            EXPECT_GT(counts.kept, counts.face / 2) << package << " from " << stroke[0].x;
            EXPECT_EQ(pixelAt(cut, 380, 150).a, 0) << package << " from " << stroke[0].x;
        }
    }
}

/// The same face before a wall out of focus, which is plain.
Picture furryFaceBeforeAPlainWall(double strandPeriod = 5) {
    const Picture face = furryFace(strandPeriod);
    return makePicture(size, [&](int x, int y) {
        return onFurryFace(x, y) ? pixelAt(face, x, y) : Pixel(glm::ivec3(215, 190 - y / 20, 175 - y / 15), 255);
    });
}

TEST(AutoCutout, AStrokeOverAFaceThatFillsTheFrameKeepsNearlyAllOfIt) {
    // Most of what lies outside the first guess is fur, and once taught the backdrop the fur's colours: the quick cut
    // kept a twentieth of the face for the first stroke, and the finer one three quarters for the second.
    expectEachStrokeKeepsTheFace(furryFaceBeforeAPlainWall(), {{{0.3, 0.3}, {0.45, 0.5}, {0.6, 0.6}, {0.75, 0.45}},
                                                               {{0.35, 0.1}, {0.4, 0.5}, {0.35, 0.9}}});
}

TEST(AutoCutout, TheFinerCutKeepsAFaceOfFineFurAsWholeAsTheQuickOne) {
    // On its larger picture the finer fur shows edges of its own, and the finer cut's first try kept nearly all of the
    // stroke while it had shrunk onto the middle of the face: 0.70 and 0.48 of it, where the quick cut kept all.
    expectEachStrokeKeepsTheFace(furryFaceBeforeAPlainWall(2),
                                 {{{0.35, 0.1}, {0.4, 0.5}, {0.35, 0.9}}, {{0.72, 0.42}, {0.75, 0.62}}});
}

/// The same face with its right cheek out of focus, as calm as the wall though of other colours. The cheek lies right
/// of and below `corner`.
Picture furryFaceWithACheekOutOfFocus(glm::ivec2 corner = {215, 140}) {
    const Picture face = furryFaceBeforeAPlainWall(2);
    return makePicture(size, [&](int x, int y) {
        const bool cheek = onFurryFace(x, y) && x > corner.x && y > corner.y;
        return cheek ? Pixel(glm::ivec3(160 - y / 10, 128 - y / 12, 100 - y / 15), 255) : pixelAt(face, x, y);
    });
}

TEST(AutoCutout, AStrokeFromAnEyeOverACheekOutOfFocusKeepsTheFace) {
    // Both cuts stopped where the stroke reached the cheek, and kept little more than a third of the face.
    expectEachStrokeKeepsTheFace(furryFaceWithACheekOutOfFocus(), {{{0.62, 0.2}, {0.625, 0.4}, {0.66, 0.6}}}, 0.6);
}

/// The same face with the cheek out of focus fading towards the wall's colours, so that it meets the wall with a weak
/// step only, of `stepLeft` of the way from the cheek's colours to the wall's.
Picture furryFaceWithACheekFadingIntoTheWall(double stepLeft = 0.2) {
    const Picture face = furryFaceWithACheekOutOfFocus();
    constexpr int fadeFrom = 250;
    constexpr int edge = 330;
    return makePicture(size, [&](int x, int y) {
        if (!onFurryFace(x, y) || y <= 140 || x < fadeFrom) return pixelAt(face, x, y);
        const glm::dvec3 wall(215, 190 - y / 20, 175 - y / 15);
        const glm::dvec3 cheek(160 - y / 10, 128 - y / 12, 100 - y / 15);
        const double faded = (1 - stepLeft) * (x - fadeFrom) / double(edge - fadeFrom);
        return Pixel(glm::ivec3(glm::mix(cheek, wall, faded)), 255);
    });
}

TEST(AutoCutout, AStrokeAlongACheekFadingIntoAPlainWallKeepsTheFace) {
    // Over so weak an edge both cuts took the cheek and two thirds of the wall for the object, and a fifth of the face.
    expectEachStrokeKeepsTheFace(furryFaceWithACheekFadingIntoTheWall(),
                                 {{{0.82, 0.5}, {0.83, 0.7}, {0.82, 0.9}}, {{0.8, 0.45}, {0.84, 0.65}, {0.8, 0.85}}});
}

TEST(AutoCutout, AStrokeOverTheSharpPartOfAFaceKeepsASmallerCheekOutOfFocus) {
    // Three of the four stopped at the cheek's edge and kept 0.70 to 0.90 of the face, though the cut from the frame
    // held all of that and the cheek.
    expectEachStrokeKeepsTheFace(furryFaceWithACheekOutOfFocus({260, 180}),
                                 {{{0.35, 0.1}, {0.4, 0.5}, {0.35, 0.9}}, {{0.25, 0.45}, {0.45, 0.45}, {0.6, 0.45}}},
                                 0.95);
}

bool onEarOutOfFocus(int x, int y) {
    return onFurryFace(x, y) && x > 240 && y < 90;
}

/// The face with its cheek fading into the wall without a step, and an ear out of focus above it, plain and of about
/// the wall's colours, that runs off the top of the frame.
Picture furryFaceWithAnEarOutOfFocus() {
    const Picture face = furryFaceWithACheekFadingIntoTheWall(0);
    return makePicture(size, [&](int x, int y) {
        return onEarOutOfFocus(x, y) ? Pixel(glm::ivec3(205 - y / 10, 180 - y / 12, 168 - y / 15), 255)
                                     : pixelAt(face, x, y);
    });
}

TEST(AutoCutout, AStrokeFromAnEyeOverACheekFadingIntoTheWallKeepsTheEarOutOfFocus) {
    // The stroke's only seeds lay on the eye, and the cut from the frame, whose models of the object were fitted to
    // little but the eye, took the ear for the wall: both packages kept half of it.
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        Rig rig(package, furryFaceWithAnEarOutOfFocus());
        const Picture cut = paint(rig.set("brush_size", 16), {{0.64, 0.42}, {0.7, 0.55}, {0.64, 0.7}}).picture();
        const FaceKept counts = faceKeptBy(cut);
        int ear = 0;
        int earKept = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                ear += int(onEarOutOfFocus(x, y));
                earKept += int(onEarOutOfFocus(x, y) && pixelAt(cut, x, y).a > 127);
            }
        }
        EXPECT_GT(earKept, 0.9 * ear) << package;
        EXPECT_GT(counts.kept, 0.95 * counts.face) << package;
        EXPECT_LT(counts.besideKept, 0.01 * (int(size.area()) - counts.face)) << package;
    }
}

TEST(AutoCutout, AFaceThatFillsTheFrameLeavesOutTheFurBesideItAlongASideThatItDoesNotReach) {
    // A furry face before another: the cut from the frame, taken for a part of the face that the first cut had left
    // out, also kept the other face's fur that runs along the right side, and both packages kept 0.66 of the outline.
    const Composite& composite = test::composite("an object that fills the frame");
    const CompositeScene scene = sceneOf(composite, {furryFace(), furryFaceBeforeAPlainWall()});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.75);
}

TEST(AutoCutout, TheFinerCutOfAnObjectThatFillsTheFrameKeepsWhatItsFirstCutLeftOutWithinItsOutline) {
    // The object, filled with most of the portrait in turned colours, over the portrait mirrored and upside down: the
    // finer first cut left out a part of the object within its outline, and the cut from the frame, which kept it, also
    // took in what lies beside the object along the frame and added more than a third of the first cut, so that
    // neither stood: an overlap of 0.62.
    const Picture portrait = test::portrait().picture;
    Composite composite = test::composite("an object that fills the frame");
    composite.fills[1] = {{0.1, 0.05}, 0.8};
    const CompositeScene scene = sceneOf(composite, {upsideDown(mirrored(portrait)), withColoursTurned(portrait, 1)});
    EXPECT_GT(roughCutOverlap("zv_brush_cutout_auto_new_model", scene.picture, composite.stroke, scene.object), 0.7);
}

TEST(AutoCutout, AnObjectThatFillsTheFrameBeforeAFlagKeepsWhatItsFirstCutLeftOutWithinItsOutline) {
    // The object, filled with the lower right of the portrait mirrored in turned colours, over the portrait's flag and
    // cap: the first cut left out a part of the object within its outline, and the cut from the frame, which kept it,
    // was refused, as so little of the flag is plain that it also took in much of the flag: an overlap of 0.72.
    const Picture portrait = test::portrait().picture;
    Composite composite = test::composite("an object that fills the frame");
    composite.fills[1] = {{0.3, 0.3}, 0.5};
    const CompositeScene scene = sceneOf(composite, {portrait, withColoursTurned(mirrored(portrait), 2)});
    expectBothCutsKeep(scene.picture, composite.stroke, scene.object, 0.85);
}

TEST(AutoCutout, SendsAgainWhileNoAnswerComesAndCanBeUndoneMeanwhile) {
    Rig rig("zv_brush_cutout_auto", discs());
    const Picture before = rig.play(R"({"analysis": false})").picture();
    paint(rig, {{0.3, 0.5}});
    for (const int index : {-1, 0, 1, 2, 3, 4, 5, 6, -1}) {
        EXPECT_EQ(nodeParameter(rig.frames(), cutout::stepCountKey), index);
        EXPECT_EQ(stepCount(rig), index + 1);
    }
    EXPECT_EQ(rig.host().graph().boundInput(1)->size(), (Size{341, 256}));
    EXPECT_TRUE(matches(rig.set("brush_undo", 1).picture(), before, 0));
    EXPECT_EQ(stepCount(rig), -1);
    EXPECT_THAT(rig.log, Contains("onStrokeRealFinish()"));
}

TEST(AutoCutout, AStrokeOutsideTheValidAreaIsFinishedAsDrawn) {
    Rig rig("zv_brush_cutout_auto", discs());
    rig.component<BrushCanvas>("Canvas").validArea = {{0.5, 0.5}, {1, 1}};
    const Picture before = rig.picture();
    const Picture after = paint(rig, {centre / size.vec()}).picture();
    EXPECT_TRUE(matches(after, before, 0, awayFrom(centre, centre, 21)));
    EXPECT_EQ(pixelAt(after, 140, 150).a, 255);
    EXPECT_TRUE(rig.component<BrushCanvas>("Canvas").idle());
    expectExactHistory(rig, "", {before, after});
}

TEST(AutoCutout, TheThresholdRisesWithTheMatte) {
    EXPECT_EQ(auto_cutout::thresholdFor({10, 800}), 0.375);
    EXPECT_EQ(auto_cutout::thresholdFor({3600, 10}), 0.4296875);
    EXPECT_EQ(auto_cutout::thresholdFor({9000, 10}), 0.484375);
}

TEST(RecognitionCutout, EachTextureAddsItsAreaAsOneStroke) {
    const Picture input = discs();
    const auto box = [](Size of, int left, Pixel inside, Pixel outside) {
        return makePicture(of, [=](int x, int y) { return x >= left && x < left + 30 && y < 40 ? inside : outside; });
    };
    for (const char* package : {"zv_brush_cutout_recognition", "zv_middleware_brush_cutout_recognition"}) {
        SCOPED_TRACE(package);
        Rig rig(package, input);
        const Picture before = rig.picture();
        rig.player.send(events::UserTexture{"StrokeTexture", box(size, 20, Pixel(255), {0, 0, 0, 255})});
        const Picture first = rig.picture();
        EXPECT_EQ(compare(first, box(size, 20, Pixel(255), Pixel(0)), Channels::Alpha).worst, 0);
        EXPECT_EQ(nodeParameter(rig, cutout::reinitKey), 2);

        rig.player.send(events::UserTexture{"StrokeTexture", box({200, 150}, 20, {0, 0, 0, 255}, Pixel(0))});
        rig.player.send(events::UserTexture{"StrokeTexture", flatPicture(size, Pixel(0))});
        const Picture second = rig.picture();
        EXPECT_EQ(pixelAt(second, 25, 10).a + pixelAt(second, 95, 75).a, 2 * 255);
        EXPECT_EQ(pixelAt(second, 105, 75).a, 0);
        expectExactHistory(rig, "", {before, first, second});
    }
}

TEST(RecognitionCutout, TheMiddlewaresPasteHoldsTheCopyMaterialUntilAStrokeIsUpdated) {
    Rig rig("zv_middleware_brush_cutout_recognition", discs());
    const Material& copy = *rig.component<BrushCanvas>("Canvas").copyMaterial();
    rig.player.send(events::UserTexture{"StrokeTexture", flatPicture(size, Pixel(255))});
    rig.picture();
    EXPECT_FALSE(copy.texture("_MainTex"));
    rig.set("brush_undo", 1).picture();
    ASSERT_TRUE(copy.texture("_MainTex")) << "the undo pastes through the material";
    EXPECT_EQ(copy.texture("_MainTex")->size(), size);
    rig.player.send(events::UserTexture{"StrokeTexture", flatPicture(size, Pixel(255))});
    rig.picture();
    EXPECT_FALSE(copy.texture("_MainTex"));
}

}  // namespace
}  // namespace zelvo::test
