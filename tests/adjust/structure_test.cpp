/*
 * Checks the structure adjustment, from its slider and the statistics it depends on to its effect
 * on edges, texture and noise. The first tests inspect material values and the skip setting of the
 * two statistics nodes in the algorithm graph. The others render synthetic pictures at the ends of
 * the slider and compare regions whose right outcome is known. The last two run the same checks on
 * the package and on the combined panel.
 */
#include "core/analysis/structure_statistics.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

// Returns nothing when the parameter was never set, which keeps that apart from a set 0. The node
// must exist in the graph, because the result of the search is used directly.
std::optional<int> skipFramesOf(Rig& rig, std::string_view node) {
    const Value& value =
        rig.host().graph().find({GraphNodeRef::defaultGraph, node})->parameters.get(AlgorithmGraph::baseSkipFrames);
    return value.present() ? std::optional(value.valueOr<int>()) : std::nullopt;
}

std::vector<std::optional<int>> skipFramesOfBoth(Rig& rig) {
    return {skipFramesOf(rig, StructureStatistics::inputNode), skipFramesOf(rig, StructureStatistics::node)};
}

TEST(Structure, MapsItsSliderBothWaysAndHearsTheComposerOnly) {
    Rig rig("structure");
    for (const auto& [value, strength] : {std::pair{0.0, -1.0}, {0.5, 0.0}, {1.0, 1.0}})
        EXPECT_EQ(rig.set("structure", value).real("structure", "structureStrength"), strength) << value;
    rig.play(R"({"set": ["structure", 0.8], "kind": "application"})");
    // The slider maps as 2 * value - 1, so a heeded 0.8 would give 0.6. The 1 is left from the
    // last round of the loop.
    EXPECT_EQ(rig.real("structure", "structureStrength"), 1);
    EXPECT_EQ(rig.real("structure", "imageWidth"), 72);
    EXPECT_EQ(rig.real("structure", "imageHeight"), 128);
}

TEST(Structure, MeasuresAStillPictureOnceAndAVideoInEveryFrame) {
    Rig rig("structure");
    rig.frames();
    Material& pass = rig.material("structure");
    EXPECT_EQ(pass.texture("stereoS")->size(), pass.texture("stereoS")->image()->size());
    EXPECT_EQ(pass.real("histWidth"), 256);
    // A skip value of -1 goes with measuring once, and 0 with measuring in every frame.
    EXPECT_THAT(skipFramesOfBoth(rig), testing::Each(-1));

    rig.set("is_video", 1).frames();
    EXPECT_THAT(skipFramesOfBoth(rig), testing::Each(0));
    // Follows the video case on purpose: the 0 expected next is the held value and not that of a
    // still picture.
    rig.set("is_video", 0.5).frames(2);
    EXPECT_THAT(skipFramesOfBoth(rig), testing::Each(0)) << "an unclear value leaves the nodes as they are";
    rig.set("is_video", 0).frames();
    EXPECT_THAT(skipFramesOfBoth(rig), testing::Each(-1));
}

/// Dark on the left and light on the right; the lower half has fine stripes.
Picture stripesByAnEdge() {
    return makePicture({240, 240}, [](int x, int y) {
        // The stripes are three pixels wide and 12 levels apart, on top of the 60 or 190 of their
        // side.
        return Pixel(glm::ivec3((x < 120 ? 60 : 190) + (y < 120 ? 0 : x / 3 % 2 * 12)), 255);
    });
}

TEST(Structure, AddsOrRemovesLocalContrastWithoutAHaloAtAnEdge) {
    const Picture input = stripesByAnEdge();
    const auto stripeContrast = [](const Picture& picture) {
        // Column 184 is in a raised stripe (184 / 3 = 61, odd) and 181 in a plain one (60, even),
        // so the input gives 12. More structure must widen that and less must narrow it.
        return pixelAt(picture, 184, 200).g - pixelAt(picture, 181, 200).g;
    };
    const Picture more = Rig("structure", input).set("structure", 1).picture();
    const Picture less = Rig("structure", input).set("structure", 0).picture();
    EXPECT_GT(stripeContrast(more), 20);
    EXPECT_LT(stripeContrast(less), 10);
    // The plain upper half keeps its edge as it was.
    for (const Picture* result : {&more, &less})
        EXPECT_TRUE(matches(*result, input, 6, [](int, int y) { return y < 100; }));
}

/// Both the package and the panel's control raise structure alike.
const std::vector<std::pair<std::string, std::string>> structureControls{{"structure", "structure"},
                                                                         {"combination-all", "Internal_Structure"}};

TEST(Structure, LeavesBothSidesOfAnEdgeBetweenColoursOfLikeLightnessTheirColour) {
    // Blue on the left and orange on the right, eleven levels apart in luma.
    const Picture input = makePicture(
        {300, 200}, [](int x, int) { return x < 150 ? Pixel(60, 110, 230, 255) : Pixel(200, 100, 20, 255); });
    // Takes the largest difference of any channel, so a shift in hue counts even when the
    // brightness stays equal.
    const auto change = [](Pixel a, Pixel b) {
        const glm::ivec4 apart = glm::abs(a - b);
        return std::max({apart.r, apart.g, apart.b});
    };
    for (const auto& [package, tag] : structureControls) {
        const Picture result = Rig(package, input).set(tag, 1).picture();
        int worst = 0;
        for (int y = 0; y < input.height; y += 20) {
            for (int apart = 2; apart <= 20; ++apart) {
                // Compares with a spot far from the edge in the same result, not with the input.
                // An even change of the whole side is thus allowed, but a colour fringe near the
                // edge is not.
                worst = std::max({worst, change(pixelAt(result, 149 - apart, y), pixelAt(result, 40, y)),
                                  change(pixelAt(result, 150 + apart, y), pixelAt(result, 260, y))});
            }
        }
        EXPECT_LE(worst, 6) << package;
    }
}

TEST(Structure, RaisesTextureButNotTheNoiseOfAFlatArea) {
    // Noise of a level or two on the left, as compression leaves in a sky, and texture of a dozen on the right.
    const Picture input = makePicture({240, 160}, [](int x, int y) {
        // A hash of the position gives noise that is the same in every run; the unsigned
        // arithmetic wraps around by definition.
        const unsigned hash = (unsigned(x) * 73856093U) ^ (unsigned(y) * 19349663U);
        const int noise = int(hash % 5) - 2;
        // One pixel in three of the pattern stands out by 12 levels, and the rest vary by up to 3.
        const int texture = (x / 3 + y / 2) % 3 == 0 ? 12 : int(hash % 7) - 3;
        return Pixel(glm::ivec3(x < 120 ? 110 + noise : 120 + texture), 255);
    });
    // Both areas stay 20 columns clear of the border at 120, so that its step does not enter the
    // measurement.
    const Area flat = [](int x, int) { return x < 100; };
    const Area textured = [](int x, int) { return x > 140; };
    for (const auto& [package, tag] : structureControls) {
        const Picture result = Rig(package, input).set(tag, 1).picture();
        // Both limits are ratios to the input: the noise may grow by less than 1.6 times, while
        // the texture must gain over 15 percent.
        EXPECT_LT(meanLaplacian(result, flat) / meanLaplacian(input, flat), 1.6) << package;
        EXPECT_GT(meanLaplacian(result, textured) / meanLaplacian(input, textured), 1.15) << package;
    }
}

}  // namespace
}  // namespace zelvo::test
