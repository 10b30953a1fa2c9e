/*
 * Checks the surface blur and the two sharpening effects. Pass values are compared where taps,
 * steps and sigmas follow from the attributes, and pixels where smoothing or steepening must show.
 */
#include "composition_effects/sharpen.h"
#include "composition_effects/surface_blur.h"
#include "effect_rig.h"

namespace zelvo::test {
namespace {

TEST(SurfaceBlur, SmoothsNoiseAndKeepsAnEdge) {
    const auto clean = [](int x, int) { return grey(x < 200 ? 60 : 180); };
    // The noise is a fixed pattern from -5 to 5, the same on each run, with a mean size of about
    // 2.7 levels. A mean below 1 therefore proves smoothing, and a worst difference of 5 leaves no
    // room for a softened edge of 120 levels.
    const Picture noisy = makePicture(
        {400, 400}, [&](int x, int y) { return clean(x, y) + Pixel(1, 1, 1, 0) * ((x * 7 + y * 13) % 11 - 5); });
    const Difference left =
        compare(EffectRig(addSurfaceBlur, noisy).picture(), makePicture({400, 400}, clean), Channels::Colour);
    EXPECT_LT(left.mean, 1);
    EXPECT_LE(left.worst, 5) << left.where;
}

// Each row holds range, quality, then the expected taps, step and sigma. The row with range 0 has
// no taps, and its step must be 0 and not the result of a division by them.
TEST(StrongSharpen, TradesTapsForSpacingAndSendsNoStepWithoutARange) {
    EffectRig rig(addStrongSharpen, Size{1080, 1920});
    const std::vector<std::array<double, 5>> cases{
        {0.1, 0.2, 2, 0.0015, 0.0012}, {0.05, 0.2, 1.5, 0.001, 6e-4}, {12, 0, 30, 0.01, 0.12}, {0, 0.2, 0, 0, 0}};
    for (const auto& [range, quality, taps, step, sigma] : cases) {
        rig.with({{"range", range}, {"quality", quality}, {"strength", 2.0}});
        rig.expectValues("EntityGaussianBlurX", {{"u_sampleX", taps}, {"u_dx", step}, {"u_sigmaX", sigma}});
        // The vertical step is scaled by 1080 / 1920 = 0.5625, so that it covers the same distance
        // in pixels.
        rig.expectValues("EntityGaussianBlurY", {{"u_dy", step * 0.5625}, {"u_strength", 10}});
        EXPECT_EQ(rig.effect.quality, quality);
    }
}

TEST(StrongSharpen, SteepensASoftEdge) {
    const Picture soft = makePicture({100, 100}, [](int x, int) { return grey(128 + 80 * std::tanh((x - 50) / 3.0)); });
    EffectRig rig(addStrongSharpen, soft);
    // Column 52 lies just on the bright side of the edge, at about 175, and sharpening has to push
    // it up by more than 10 levels.
    EXPECT_GT(pixelAt(rig.with({{"range", 1.5}}).picture(), 52, 50).g, pixelAt(soft, 52, 50).g + 10);
    EXPECT_TRUE(matches(rig.with({{"range", 0.0}}).picture(), soft, 0));
}

// Taps grow with the radius up to 31. At radius 14 there are 29, one pixel apart; at 35 the 31
// taps spread out to 70 / 30, about 2.3 pixels.
TEST(UnsharpMask, SpreadsBoundedTapsOverItsRadius) {
    EffectRig rig(addUnsharpMask, Size{1080, 1920});
    for (const auto& [radius, taps] : {std::pair{3.5, 9}, {14.0, 29}, {35.0, 31}}) {
        rig.with({{"radius", radius}, {"intensity", 8.0}});
        rig.expectValues("EntityGaussianBlurX",
                         {{"u_dx", 2 * radius / 1080 / (taps - 1)}, {"u_sigmaX", radius / 2700}});
        rig.expectValues("EntityGaussianBlurY", {{"u_radiusY", radius / 1920}, {"u_intensity", 8}});
    }
}

}  // namespace
}  // namespace zelvo::test
