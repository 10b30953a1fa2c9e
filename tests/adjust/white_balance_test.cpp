/*
 * Checks automatic white balance along its whole path: graph nodes work out gains and a subject
 * mask, and the passes use them under one slider. Some tests hand in the node results or analysis
 * and read what reaches the materials; others draw a made-up scene under coloured light and
 * measure the cast left on its grey card. The order of frames matters, since the effect keeps the
 * skin type and the mask from earlier ones.
 */
#include "support/rig.h"

namespace zelvo::test {
namespace {

constexpr std::string_view package = "one_key_enhance_white_balance";

glm::vec3 gainsSent(Rig& rig) {
    return rig.material("AWB").get("u_gain").valueOr<glm::vec3>();
}

TEST(OneKeyWhiteBalance, SendsTheGraphsGainsAndKeepsTheLastSkinType) {
    Rig rig(package);
    rig.play(R"({"analysis": false}, {"frames": 1})");
    EXPECT_EQ(gainsSent(rig), glm::vec3(1));
    EXPECT_EQ(rig.real("AWB", "u_intensity"), 1);

    rig.play(R"({"analysis": {"faces": [], "nodes": {"qv_script_0": {"rGain": 1.2, "gGain": 1.0, "bGain": 0.8,
             "skinAdjustType": 2}}}}, {"frames": 1})");
    EXPECT_EQ(gainsSent(rig), glm::vec3(1.2F, 1, 0.8F));
    EXPECT_EQ(rig.real("AWB", "u_skinAdjustType"), 2);
    // Without analysis the gains fall back to 1, which changes nothing, but the skin type stays at
    // the last value sent.
    rig.play(R"({"analysis": false}, {"frames": 1})");
    EXPECT_EQ(gainsSent(rig), glm::vec3(1));
    EXPECT_EQ(rig.real("AWB", "u_skinAdjustType"), 2);

    rig.set("Internal_Filter", 0.3).frames();
    EXPECT_EQ(rig.real("AWB", "u_intensity"), 0.3);
    // The one slider sets the strength in both passes.
    EXPECT_EQ(rig.real("Pass4", "filterHow"), 0.3);
}

TEST(OneKeyWhiteBalance, TakesTheSubjectsMaskOnceAndStopsItsNode) {
    Rig rig(package);
    Analysis given{.faces = std::vector<Face>{}};
    given.subjectMask = flatPicture({30, 20}, Pixel(255));
    rig.player.setAnalysis(given);
    rig.frames();
    // The texture is held from here on, so the size read at the end shows whether the second, 10
    // by 10 mask was written into it.
    const TexturePtr mask = rig.material("Pass4").texture("mattingMask");
    ASSERT_TRUE(mask && mask->image());
    EXPECT_EQ(mask->size(), (Size{30, 20}));
    EXPECT_FALSE(rig.host().graph().find({GraphNodeRef::defaultGraph, "qv_script_1"})->enabled);

    given.subjectMask = flatPicture({10, 10}, Pixel(0));
    rig.player.setAnalysis(given);
    rig.frames(2);
    EXPECT_EQ(mask->size(), (Size{30, 20})) << "the mask is taken once";
}

/// Grey walls and a grey card, with some colour, as light of any colour would show them.
Picture sceneUnder(glm::vec3 light) {
    const auto encoded = [&](glm::vec3 colour) {
        glm::ivec3 pixel;
        for (int c = 0; c < 3; ++c) {
            // The light is applied to linear values, clipped at full brightness and encoded again.
            // Under the light (1.25, 1, 0.7) the card's 190 becomes (210, 190, 162).
            const double lit = std::min(1.0, std::pow(colour[c] / 255.0, 2.2) * light[c]);
            pixel[c] = int(std::lround(255 * std::pow(lit, 1 / 2.2)));
        }
        return Pixel(pixel, 255);
    };
    return makePicture({160, 120}, [&](int x, int y) {
        if (x > 100 && y > 30 && y < 90) return encoded({30, 110, 200});           // Blue cloth.
        if (x < 40 && y > 60) return encoded({200, 60, 40});                       // A red box.
        if (x > 50 && x < 90 && y > 40 && y < 80) return encoded(glm::vec3(190));  // The grey card.
        return encoded(glm::vec3(120 + x / 4 + y / 6));                            // The wall.
    });
}

/// How far the card is from grey, in steps of 1/255.
int castOf(const Picture& picture) {
    // This point lies in the middle of the card, away from its borders. For the card at (210, 190,
    // 162) the result is 20 + 28 = 48.
    const Pixel card = pixelAt(picture, 70, 60);
    return std::abs(card.r - card.g) + std::abs(card.b - card.g);
}

TEST(OneKeyWhiteBalance, TakesOutMostOfACastAndLeavesANeutralPictureNearlyAlone) {
    for (const glm::vec3 light : {glm::vec3(1.25F, 1, 0.7F), glm::vec3(0.8F, 1, 1.3F), glm::vec3(1, 0.85F, 1.1F)}) {
        const Picture cast = sceneUnder(light);
        Rig rig(package, cast);
        rig.player.setAnalysis({.faces = std::vector<Face>{}});
        const Picture corrected = rig.set("Internal_Filter", 1).picture();
        EXPECT_GT(castOf(cast), 30);
        // At least two thirds of the cast must go: from 48, no more than 16 may be left.
        EXPECT_LE(castOf(corrected) * 3, castOf(cast)) << light.r << " " << light.b;
    }
    const Picture neutral = sceneUnder(glm::vec3(1));
    Rig rig(package, neutral);
    rig.player.setAnalysis({.faces = std::vector<Face>{}});
    const Picture result = rig.set("Internal_Filter", 1).picture();
    EXPECT_LE(castOf(result), 3);
    EXPECT_LT(compare(result, neutral).mean, 1.5);
}

TEST(OneKeyWhiteBalance, MovingTheSliderRunsTheGainsNodeNoMore) {
    Rig rig(package, sceneUnder(glm::vec3(1.2F, 1, 0.8F)));
    rig.player.setAnalysis({.faces = std::vector<Face>{}});
    rig.frames();
    // This is a reference and not a copy, so it shows the result that the node holds after the
    // later frames. A copy would keep the first result and the comparison at the end could not
    // fail.
    const auto& gains = rig.host().graph().find({GraphNodeRef::defaultGraph, "qv_script_0"})->result;
    const NodeResult* first = gains.get();
    ASSERT_NE(first, nullptr);
    rig.set("Internal_Filter", 0.4).frames().set("Internal_Filter", 0.9).frames();
    EXPECT_EQ(gains.get(), first);
}

}  // namespace
}  // namespace zelvo::test
