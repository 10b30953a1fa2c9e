/*
 * Runs single passes on synthetic pictures whose exact result is known from mathematics. Each
 * chain is wrapped in a one-feature package that shows its last texture, so the whole picture can
 * be compared.
 */
#include "core/passes.h"

#include "core/shaders.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

/// What the chain makes of the picture, stretched back to its size.
Picture through(const std::function<TexturePtr(SceneBuilder&)>& chain, Picture picture) {
    const auto build = [&](SceneBuilder& scene) { scene.camera("show", {.source = chain(scene)}); };
    return Rig({.name = "test", .features = {sceneFeature("Test/", build)}}, std::move(picture)).picture();
}

TEST(Passes, BlurTurnsAnEdgeIntoTheErrorFunction) {
    constexpr Size size{80, 40};
    constexpr double sigmaPixels = 4;
    const Picture edge = makePicture(size, [](int x, int) { return Pixel(glm::ivec3(x < 40 ? 0 : 255), 255); });
    // The edge lies between columns 39 and 40, hence 39.5. Column 40 is half a pixel past it and
    // comes to about 140.
    const Picture expected = makePicture(size, [&](int x, int) {
        return Pixel(glm::ivec3(std::lround(127.5 * (1 + std::erf((x - 39.5) / sigmaPixels / std::sqrt(2))))), 255);
    });
    // The blur takes sigma as a fraction of the height: 4 / 40 = 0.1.
    const auto blur = [&](SceneBuilder& scene) { return addBlur(scene, "blur", scene.input(), sigmaPixels / 40); };
    EXPECT_TRUE(matches(through(blur, edge), expected, 2));
}

TEST(Passes, ReductionAveragesThinLinesInsteadOfMissingThem) {
    const Picture lines =
        makePicture({96, 96}, [](int x, int) { return Pixel(glm::ivec3(x % 8 == 0 ? 240 : 0), 255); });
    const auto reduce = [](SceneBuilder& scene) { return addReduction(scene, "reduce", scene.input(), 12); };
    // Reducing 96 to 12 puts 8 columns into one, each with a single line: 240 / 8 = 30. Point
    // sampling would give 0 or 240.
    EXPECT_TRUE(matches(through(reduce, lines), flatPicture({96, 96}, {30, 30, 30, 255})));
}

}  // namespace
}  // namespace zelvo::test
