/*
 * Checks the shared attribute handling and two Gaussian blurs, the pen and the overlay one. Taps,
 * steps and target sizes are read from the passes; pictures are held against a Gaussian summed
 * pixel by pixel on the CPU. That reference works along one axis, so the comparison blurs in one
 * direction at a time.
 */
#include "composition_effects/gaussian_blur.h"

#include "effect_rig.h"

namespace zelvo::test {
namespace {

TEST(EffectFrame, BaseSizeIsTheShorterSideButAtLeastHalfTheLonger) {
    // The scale is the base size over each side. For 1000 by 3000 half the longer side, 1500,
    // exceeds the shorter one, which gives 1500 / 1000 = 1.5 and 1500 / 3000 = 0.5.
    EXPECT_EQ(getXYScale({1080, 1920}), glm::dvec2(1, 0.5625));
    EXPECT_EQ(getXYScale({1000, 3000}), glm::dvec2(1.5, 0.5));
}

TEST(EffectFrame, MapsOptionsDropsUnknownKeysAndClampsForGood) {
    EffectRig rig(addPenGaussianBlur, Size{8, 8});
    // Setting a valid option first makes sure the fallback is really chosen anew each time. The
    // list covers an index too high, a fraction, a negative number and one too large for an
    // integer.
    for (const double outside : {7.0, 0.5, -1.0, 1e30}) {
        EXPECT_EQ(rig.with({{"blurDirection", 1}}).effect.blurDirection, "Horizontal");
        EXPECT_EQ(rig.with({{"blurDirection", outside}}).effect.blurDirection, "Horizontal and Vertical");
    }
    // The effect works with the clamped 1000 while its properties keep the 1500 that was asked
    // for. This blur has no steps attribute, so that key leaves no trace.
    rig.with({{"intensity", 1500.0}, {"steps", 3.0}});
    EXPECT_EQ(rig.effect.intensity, 1000);
    EXPECT_EQ(rig.effect.properties.real("intensity"), 1500);
    EXPECT_FALSE(rig.effect.properties.has("steps"));
}

TEST(EffectFrame, AnEffectWithoutItsPassesLogsAndLeavesThePicture) {
    const Picture input = colourfulPicture({8, 8});
    // Adds the script alone, without the cameras it looks for. The log must name a missing one,
    // and the picture must pass unchanged.
    EffectRig rig(addEffect<pen_blur::ScriptCompGaussianBlur>, input);
    EXPECT_TRUE(matches(rig.with({{"intensity", 100.0}}).picture(), input, 0));
    EXPECT_THAT(rig.log, testing::Contains(testing::HasSubstr("CameraGaussianBlurX")));
}

// Stronger blurs run on smaller targets, halved from 540 to 270 and 135, which keeps the taps in
// bounds. The row for 150 comes last because the checks after the loop use its settings.
TEST(GaussianBlur, PenChoosesTapsAndSizeByIntensity) {
    EffectRig rig(addPenGaussianBlur, Size{1080, 1920});
    const std::vector<std::tuple<double, double, int>> cases{{0.02, 2, 540}, {30, 13.26, 540}, {100, 39.6, 540},
                                                             {200, 70, 270}, {1000, 164, 135}, {150, 61.25, 270}};
    for (const auto& [intensity, taps, width] : cases) {
        rig.with({{"intensity", intensity}}).expectValues("EntityGaussianBlurX", {{"u_sampleX", taps}});
        EXPECT_EQ(rig.targetSize("CameraGaussianBlurY").width, width);
    }
    rig.expectValues("EntityGaussianBlurY", {{"u_sigmaY", 0.03375}, {"u_stepX", 0.002449}, {"u_stepY", 0.0013776}});
    // Quality 0 takes a tenth of the taps, 6.125 for 61.25, over the same sigma.
    rig.with({{"quality", 0.0}}).expectValues("EntityGaussianBlurX", {{"u_sampleX", 6.125}, {"u_sigmaX", 0.06}});

    rig.with({{"blurDirection", 2}});
    EXPECT_FALSE(rig.entity("CameraGaussianBlurX").visible);
    EXPECT_EQ(rig.component<Camera>("CameraUpScale").inputTexture, rig.effect.downsampleRT[2]);
}

TEST(GaussianBlur, OverlayCountsTapsAndSteps) {
    EffectRig rig(addOverlayGaussianBlur, Size{1080, 1920});
    rig.with({{"intensity", 20.0}, {"steps", 1.5}});
    // Twenty taps of 0.0015 reach 0.03, and sigma is that reach over 2.5, 0.012. The vertical
    // values are the same times 0.5625.
    rig.expectValues("EntityGaussianBlurX", {{"u_sampleX", 20}, {"u_stepX", 0.0015}, {"u_sigmaX", 0.012}});
    rig.expectValues("EntityGaussianBlurY", {{"u_stepY", 8.4375e-4}, {"u_sigmaY", 0.00675}});
}

TEST(GaussianBlur, BothCopyAtZero) {
    const Picture input = colourfulPicture({31, 17});
    EXPECT_TRUE(matches(EffectRig(addPenGaussianBlur, input).with({{"intensity", 0.01}}).picture(), input, 0));
    EXPECT_TRUE(matches(EffectRig(addOverlayGaussianBlur, input).picture(), input, 0));
}

constexpr int side = 202;

// The narrow bright stripe at the low end makes the border types give clearly different results
// there.
double stripes(int x) {
    return x < 3 ? 250 : x < 90 ? 60 : 200;
}

/// The stripes under a Gaussian, pixel by pixel.
double blurredStripes(int x, double sigma, std::string_view border, double gamma) {
    double sum = 0;
    double total = 0;
    for (int at = x - int(2.7 * sigma); at <= x + int(2.7 * sigma); ++at) {
        const bool outside = at < 0 || at >= side;
        // Leaving the outside out of both sums weighs the remaining pixels up, so the border does
        // not darken.
        if (outside && border == "Normal") continue;
        // The mirror repeats the edge pixel: -1 reads 0, and 202 reads 201.
        const int mirrored = at < 0 ? -1 - at : std::min(at, 2 * side - 1 - at);
        // For a border that is neither black nor mirrored, the stripes simply go on outside with
        // their edge level, 250 below and 200 above.
        const double level = outside && border == "Black" ? 0 : stripes(border == "Reflect" ? mirrored : at);
        const double weight = std::exp(-0.5 * std::pow((at - x) / sigma, 2));
        sum += weight * std::pow(level, gamma);
        total += weight;
    }
    return std::pow(sum / total, 1 / gamma);
}

TEST(GaussianBlur, MatchesADirectSumAtEveryBorderOnBothAxes) {
    for (const int direction : {1, 2}) {
        const auto draw = [&](const std::function<double(int)>& levelAt) {
            return makePicture({side, side}, [&](int x, int y) { return grey(levelAt(direction == 1 ? x : y)); });
        };
        EffectRig rig(addOverlayGaussianBlur, draw(stripes));
        for (const auto& [taps, gamma] : {std::pair{4.0, 2.2}, {25.0, 1.0}}) {
            for (int border = 0; border < 4; ++border) {
                rig.with({{"intensity", taps},
                          {"steps", 10.0},
                          {"blurDirection", direction},
                          {"borderType", border},
                          {"inverseGammaCorrection", gamma > 1}});
                // Ten steps are a hundredth of the side per tap, so 4 taps give a sigma of about
                // 3.2 pixels and 25 give 20.2.
                const double sigma = taps * 0.01 * side / 2.5;
                const auto expected = [&](int x) { return blurredStripes(x, sigma, rig.effect.borderType, gamma); };
                EXPECT_TRUE(matches(rig.picture(), draw(expected), 3)) << taps << ' ' << rig.effect.borderType;
            }
        }
    }
}

TEST(GaussianBlur, PenSpreadsAlphaWithoutTheColourOfClearPixelsAndKeepsItsResultWhileHidden) {
    // The right half is clear but holds green, which must not show up when alpha spreads across
    // the edge.
    const auto half = [](int x, int) { return x < 32 ? Pixel(200, 0, 0, 255) : Pixel(0, 255, 0, 0); };
    // The blur draws into a texture of its own, shown by a second camera, so its last result can
    // still be seen once the effect is hidden.
    const auto add = [](SceneBuilder & scene, const EffectPlace& place) -> auto& {
        auto& blur = addPenGaussianBlur(scene, {place.name, place.input, scene.renderTexture()});
        scene.camera("show", {.source = blur.OutputTex});
        return blur;
    };
    EffectRig rig(+add, makePicture({64, 64}, half));
    const Picture blurred = rig.with({{"intensity", 200.0}}).picture();
    const Pixel beyond = pixelAt(blurred, 36, 30);
    EXPECT_NEAR(beyond.r, 200, 1);
    EXPECT_EQ(beyond.g, 0);
    // The centre of column 36 is 4.5 pixels past the edge, and sigma is 5.12 pixels. The Gaussian
    // tail beyond that distance is about 0.19, an alpha near 48.
    EXPECT_NEAR(beyond.a, 255 * 0.5 * std::erfc(4.5 / 5.12 / std::sqrt(2)), 10);

    // If the hidden effect still ran, intensity 0 would copy the sharp input over the blurred
    // result.
    rig.effect.entity().visible = false;
    EXPECT_TRUE(matches(rig.with({{"intensity", 0.0}}).picture(), blurred, 0));
}

}  // namespace
}  // namespace zelvo::test
