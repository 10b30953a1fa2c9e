/*
 * Checks the colour adjustment bundle at three levels: the white balance matrix, the values
 * derived from the attributes, and the pictures its passes make. One test follows the textures
 * from pass to pass as dehaze and surface blur are switched off. The picture tests turn the dehaze
 * off unless it is their subject, because it is on by default and would change the pixels too.
 */
#include "composition_effects/color_adjust_bundle.h"

#include "composition_effects/white_balance.h"
#include "effect_rig.h"

namespace zelvo::test {
namespace {

constexpr std::string_view tone = "EntityColorAdjustBundle";

TEST(WhiteBalance, GivesTheKnownMatrices) {
    const std::vector<std::tuple<double, double, std::vector<double>>> cases{
        {1, 0, {1.2942, 0.4949, 0.0505, -0.0241, 0.8425, 0.0112, -0.0198, -0.0606, 0.2830}},
        {-1, 0, {0.9181, -0.1087, -0.0235, 0.0051, 1.0159, -0.0095, 0.0113, 0.0419, 1.4600}},
        {0, 1, {1.0427, 0.0945, 0, -0.0048, 0.9553, -0.0033, 0.0016, 0.0107, 1.0983}}};
    // The expected numbers are written row by row, while glm indexes by column first. So i = 1
    // reads matrix[1][0], the second number of the first row.
    for (const auto& [temperature, tint, expected] : cases) {
        const glm::dmat3 matrix = whiteBalanceMatrix(temperature, tint);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(matrix[i % 3][i / 3], expected[std::size_t(i)], 1e-4) << i;
    }
}

// Slope and bias map a level x to slope * x + bias. Black 1 with white 0 gives 0.5 * x + 0.5,
// lifting black to middle grey. Black -1 with white 1 gives 200 * x - 99, a near threshold that
// goes from 0 to 1 between 0.495 and 0.5. Amounts as small as 5e-6 count as none and leave the
// linear step off.
TEST(ColorAdjustBundle, DerivesItsValues) {
    EffectRig rig(addColorAdjustBundle, Size{16, 9});
    const std::vector<std::array<double, 4>> lines{
        {0, -1, 0.5, 0}, {1, 0, 0.5, 0.5}, {-1, 1, 200, -99}, {1, -1, 0.005, 0.495}, {5e-6, 5e-6, 1, 0}};
    for (const auto& [black, white, slope, bias] : lines) {
        rig.with({{"blackIntensity", black}, {"whiteIntensity", white}});
        rig.expectValues(tone,
                         {{"u_blackWhiteSlope", slope}, {"u_blackWhiteBias", bias}, {"u_enableLinearOps", slope != 1}});
    }
    rig.with({{"highlightIntensity", 3.0},
              {"shadowIntensity", 1.0},
              {"exposureIntensity", -1.0},
              {"saturationIntensity", 0.5},
              {"lutColorSample", 300.7},
              {"lutIntensity", 1.0},
              {"dahazeIntensity", 0.75},
              {"colorRange", 1},
              {"saturationSuppressionIntensity", 0.05}});
    // An exposure of -1 becomes the factor 0.1, and the sample count of 300.7 loses its fraction.
    // The lookup stays off even at full intensity, as no table has been given.
    rig.expectValues(tone, {{"u_highlightParam", 0.8},
                            {"u_shadowParam", -0.8},
                            {"u_exposure", 0.1},
                            {"u_saturationParam", 2.25},
                            {"u_lutColorSample", 300},
                            {"u_enableLut", 0},
                            {"u_enableSaturationSuppresion", 0}});
    rig.expectValues("EntityDehaze", {{"u_dehazeParam", 0.65}});
}

TEST(ColorAdjustBundle, ChainsOnlyThePassesThatAreOn) {
    EffectRig rig(addColorAdjustBundle, Size{16, 9});
    // Reads the camera's target at the time of the call. The chain swaps targets as passes go on
    // and off, so the texture kept in `toned` can later differ from the camera's own.
    const auto target = [&](std::string_view pass) {
        return rig.component<Camera>("Camera" + std::string(pass)).target;
    };
    rig.with({{"surfaceBlurIntensity", 1.0}})
        .expectValues("EntitySurfaceBlur", {{"u_stepX", 0.0028125}, {"u_stepY", 0.005}});
    const TexturePtr toned = target("ColorAdjustBundle");
    EXPECT_EQ(rig.material("EntitySurfaceBlur").texture("u_inputTexture"), target("Dehaze"));

    // Without dehaze the surface blur reads the toned picture directly. The passes that served the
    // dehaze are hidden, and their targets shrink to one pixel.
    rig.with({{"dahazeIntensity", 0.0}});
    EXPECT_EQ(rig.material("EntitySurfaceBlur").texture("u_inputTexture"), toned);
    EXPECT_FALSE(rig.entity("CameraDCDownSample").visible);
    EXPECT_EQ(target("DarkChannel")->size(), (Size{1, 1}));

    // With no pass left after it, the toning draws straight into the output, and the target it
    // used before shrinks as well.
    rig.with({{"surfaceBlurIntensity", 0.0}});
    EXPECT_EQ(target("ColorAdjustBundle"), rig.effect.OutputTex);
    EXPECT_EQ(toned->size(), (Size{1, 1}));
}

// One dark, one bright and one middle grey pixel, of which only the last is skin, stand for ranges
// 0, 1 and 2 in turn.
TEST(ColorAdjustBundle, EachRangeTakesItsOwnPixels) {
    const Picture input = makePicture({3, 1}, [](int x, int) {
        return grey(std::array{10, 248, 128}[std::size_t(x)]);
    });
    EffectRig rig(addColorAdjustBundle, input);
    rig.host().assignFeatureAlgorithms("test", {.skinMask = true});
    rig.player.setAnalysis({.skinMask = makePicture({3, 1}, [](int x, int) { return grey(x == 2 ? 255 : 0); })});
    for (int range = 0; range < 3; ++range) {
        const Picture result =
            rig.with({{"dahazeIntensity", 0.0}, {"exposureIntensity", -1.0}, {"colorRange", range}}).picture();
        // The factor 0.1 applies to linear light, so a stored level falls to 0.1 to the power 1 /
        // 2.2, about 0.35 of itself: 248 ends near 87.
        EXPECT_NEAR(pixelAt(result, range, 0).g, pixelAt(input, range, 0).g * std::pow(0.1, 1 / 2.2), 2) << range;
        EXPECT_TRUE(matches(result, input, 1, [&](int x, int) { return x != range && x != 2; })) << range;
    }
}

TEST(ColorAdjustBundle, LooksColoursUpInATiledTable) {
    // Four levels in two by two tiles, which turn the channels round.
    const Picture table =
        makePicture({8, 8}, [](int x, int y) { return Pixel(y % 4, y / 4 * 2 + x / 4, x % 4, 3) * 85; });
    const Picture input = colourfulPicture({20, 20});
    EffectRig rig(addColorAdjustBundle, input);
    rig.with({{"dahazeIntensity", 0.0},
              {"useRangeMap", false},
              {"lutIntensity", 1.0},
              {"lutColorSample", 4},
              {"lutHorizontalGridNum", 2},
              {"lutVerticalGridNum", 2},
              {"lutTex", makeTexture(std::make_shared<AlgorithmImage>(table))}});
    // Red picks the column in a tile, green the row and blue the tile. Levels 3, 0, 1 lead to the
    // table's pixel (7, 0), which holds (0, 85, 255): green, blue and red of the colour looked up.
    const auto turned = [&](int x, int y) {
        const Pixel pixel = pixelAt(input, x, y);
        return Pixel(pixel.g, pixel.b, pixel.r, pixel.a);
    };
    EXPECT_TRUE(matches(rig.picture(), makePicture({20, 20}, turned), 2));
}

TEST(ColorAdjustBundle, DehazeDeepensWhatIsVeiledAndLeavesTheSkyAndPureColours) {
    // Bright grey stands for the sky, a dull green for a veiled surface, and a colour without blue
    // for one that no haze covers. Only the middle band may change.
    const std::array<Pixel, 3> bands{grey(220), Pixel(150, 170, 150, 255), Pixel(200, 40, 0, 255)};
    const Picture input = makePicture({30, 10}, [&](int x, int) { return bands[std::size_t(x / 10)]; });
    const Picture result = EffectRig(addColorAdjustBundle, input).with({{"dahazeIntensity", 1.0}}).picture();
    EXPECT_LT(pixelAt(result, 15, 5).r, 135);
    EXPECT_TRUE(matches(result, input, 1, [](int x, int) { return x / 10 != 1; }));
}

}  // namespace
}  // namespace zelvo::test
