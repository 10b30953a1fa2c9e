/*
 * Checks the lens effect at two levels: the distortion coefficients it hands to its entity for
 * given angles and sizes, and the picture that results from them. The second test reads the
 * coefficients back from the rig, so it proves the picture consistent with them and leaves their
 * values to the first.
 */
#include "composition_effects/optics_compensation.h"

#include "effect_rig.h"

namespace zelvo::test {
namespace {

TEST(OpticsCompensation, FitsItsCoefficientsToTheAngleAndTheAspect) {
    const std::vector<std::tuple<Size, bool, double, double, double>> cases{
        {{9, 9}, false, 1, 0, 0.74005},          {{9, 16}, false, 1, 0, 0.62047},
        {{9, 16}, true, 72, 0.174349, 0.584245}, {{16, 9}, true, 72, 0.03076, 0.205444},
        {{25, 10}, false, 11.25, 5000, 147.072}, {{25, 10}, false, 10.6875, 125.94, 147.072}};
    for (const auto& [size, inverse, fov, k1, k2] : cases) {
        EffectRig(addOpticsCompensation, size)
            .with({{"inverseLensDistortion", inverse}, {"fov", fov}})
            .expectValues("EntityOpticsCompensation", {{"u_distortParam1", k1},
                                                       {"u_distortParam2", k2},
                                                       {"u_fovYScale", double(size.height) / size.shortSide()}});
    }
}

TEST(OpticsCompensation, ThePincushionInvertsTheRadialModel) {
    // Each pixel's colour says where it came from.
    const Picture places = makePicture({256, 256}, [](int x, int y) { return Pixel(x, y, 0, 255); });
    EffectRig rig(addOpticsCompensation, places);
    for (const double fov : {72.0, 150.0}) {
        const Picture bent = rig.with({{"inverseLensDistortion", true}, {"fov", fov}}).picture();
        const double k1 = rig.real("EntityOpticsCompensation", "u_distortParam1");
        const double k2 = rig.real("EntityOpticsCompensation", "u_distortParam2");
        for (const int at : {0, 40, 100, 255}) {
            const double from = pixelAt(bent, at, at).r - 127.5;
            // On the diagonal x and y are equal, so the squared radius is twice the square of one
            // offset, measured in picture widths from the centre.
            const double square = 2 * std::pow(from / 256, 2);
            // Applying the radial polynomial to the place a pixel came from must lead back to
            // where it is shown, within 2 pixels.
            EXPECT_NEAR(from * (1 + k2 * square + k1 * square * square), at - 127.5, 2) << fov;
        }
    }
}

}  // namespace
}  // namespace zelvo::test
