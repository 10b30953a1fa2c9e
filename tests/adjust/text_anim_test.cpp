/*
 * Checks how the text effect lays characters out, by sending a text to the player and reading
 * position and rotation from the component that holds the characters. Each test makes its own rig,
 * so settings don't leak between tests, and textOf is the step that most of them share. The last
 * two tests look at the outside instead: the drawn pixels near the border, and the error when a
 * font can't be loaded.
 */
#include "adjust/distance_field_text.h"
#include "support/rig.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

constexpr std::string_view package = "curve_text_new";

const DistanceFieldText& textOf(Rig& rig, const std::string& text) {
    rig.player.send(events::UserText{"text", text});
    return rig.frames(2).component<DistanceFieldText>("Text");
}

TEST(TextAnim, BendsByArcLengthInBothDirectionsWithoutAddingUp) {
    // Of two like characters, each stands a quarter of the way in.
    for (const bool vertical : {false, true}) {
        Rig rig(package);
        // A first text is laid out already bent, so if the bend piled up from one text to the
        // next, the figures for "00" below would come out too large.
        textOf(rig.set("vertical", vertical).set("curveAngle", 0.25), "earlier");
        const DistanceFieldText& text = textOf(rig, "00");
        const auto& character = text.characters[vertical ? 1 : 0];
        const float half = (vertical ? text.rect().height : text.rect().width) / 2;
        EXPECT_NEAR(character.position[vertical ? 1 : 0] / half, -0.514495, 1e-5);
        EXPECT_NEAR(character.position[vertical ? 0 : 1] / half, 0.058824, 1e-5);
        EXPECT_NEAR(character.rotation.z, vertical ? -14.4264 : 14.4264, 1e-3);
    }
}

TEST(TextAnim, AnOverrideHoldsOverTheParametersUntilItIsNoNumber) {
    Rig rig(package);
    const auto angle = [&] { return textOf(rig, "00").characters[0].rotation.z; };
    // The string "0" holds over the intensity of 0.25. Once "none" is sent, that intensity counts
    // again and gives the same 14.4264 degrees as a curveAngle of 0.25 does in the test above.
    rig.play(R"({"property": ["anim_params", {"curve": {"intensity": 0.25}}]}, {"property": ["curveAngle", "0"]})");
    EXPECT_EQ(angle(), 0);
    EXPECT_THAT(rig.log, testing::ElementsAre("curveAngle0"));
    rig.play(R"({"property": ["curveAngle", "none"]})");
    EXPECT_NEAR(angle(), 14.4264, 1e-3);
    rig.set("offsetOnCurve", 1e30);
    EXPECT_TRUE(std::isfinite(angle()));
}

TEST(TextAnim, ListsServeTheStartTheEndAndTheMiddleAndPassOverLineBreaks) {
    const auto turn = [](int degrees) {
        return R"({"translate": [0, 0], "scale": [1, 1], "color": [1, 1, 1, 1], "rotation": )" +
               std::to_string(degrees) + "}";
    };
    Rig rig(package);
    rig.play(R"({"property": ["anim_params", {"trsc": {"desc_begin": [)" + turn(1) + R"(, {"rotation": 9}, )" +
             turn(3) + R"(], "desc_end": [)" + turn(4) + R"(], "desc_loop": [)" + turn(5) + "," + turn(6) + "]}}]}");
    const auto turns = [&](const std::string& text) {
        std::vector<float> all;
        for (const auto& character : textOf(rig, text).characters) all.push_back(character.rotation.z);
        return all;
    };
    // The line break takes no entry, so c gets the third of desc_begin; the second lacks most of
    // its fields and leaves é at 0. The last character takes desc_end's 4, and the three between
    // go round desc_loop as 5, 6, 5. Letters of several bytes count once.
    EXPECT_THAT(turns("aé\nc€efg"), testing::ElementsAre(1, 0, 0, 3, 5, 6, 5, 4));
    // The start goes before the end: b falls to the second entry of desc_begin, so it stays at 0
    // and doesn't take desc_end's 4.
    EXPECT_THAT(turns("ab"), testing::ElementsAre(1, 0));
}

TEST(TextAnim, NoCharacterIsClippedHoweverLongOrBent) {
    const Picture black = flatPicture({160, 90}, {0, 0, 0, 255});
    for (const double bend : {0.0, 1.0, -1.0}) {
        Rig rig(package, black);
        textOf(rig.set("curveAngle", bend), "A rather long line\nand another");
        const Picture result = rig.picture();
        // Without this check, a picture with no text at all would pass the border check below.
        EXPECT_GT(compare(result, black).worst, 200);
        EXPECT_TRUE(matches(result, black, 0, [](int x, int y) { return x < 3 || x > 156 || y < 2 || y > 87; }))
            << bend;
    }
}

TEST(TextAnim, AMissingFontIsRefusedAtLoad) {
    Player player({.font = "absent.ttf"});
    EXPECT_THAT([&] { player.load(package); }, testing::ThrowsMessage<Error>(testing::HasSubstr("fonts-dejavu-core")));
}

}  // namespace
}  // namespace zelvo::test
