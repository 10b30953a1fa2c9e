/*
 * Checks regional adjustment from its JSON text to the finished picture. The first tests parse a
 * Description directly and look at its eight-slot lists; the later ones send the same kind of text
 * through a Rig and check the materials and pixels. A slot index ties the parts together: an
 * adjustment in "data", its region in "maskData" and an optional weight in "localMask" belong
 * together when their index is the same. Mask textures travel separately, under the key that a
 * region names.
 */
#include "adjust/selective_adjust.h"

#include "support/rig.h"

namespace zelvo::test {
namespace {

using localadjust::Description;
using List = Description::List;

// Copies the slots into a vector of doubles, so that one set of matchers serves every list.
std::vector<double> slotsOf(const Description& description, List list) {
    return {description.lists[list].begin(), description.lists[list].end()};
}

TEST(SelectiveDescription, MapsEachFieldIntoItsSlot) {
    const Description description = Description::read(R"({
        "maskCount": 2,
        "localMask": [{"index": 3, "intensity": 40}],
        "data": [{"type": "brightness", "index": 0, "intensity": 100}, {"type": "contrast", "index": 1, "intensity": 50},
                 {"type": "shadow", "index": 2, "intensity": 0}, {"type": "sharpness", "index": 7, "intensity": 30},
                 {"type": "fade", "index": 4, "intensity": 90}, {"type": "grain", "index": 8, "intensity": 10},
                 {"type": "grain", "index": -1, "intensity": 10}, {"type": "grain", "index": 0.5, "intensity": 10}],
        "maskData": [{"index": 5, "select": 1, "pt": [0.25, 0.75], "scale": 0.5, "blurSize": 4},
                     {"index": 2, "select": 0, "mask_key": "sky", "blurSize": 10}]})");
    // Two-sided adjustments have their neutral point at 50: 100 becomes (100 - 50) / 50 = 1, 50
    // becomes 0 and 0 becomes -1.
    EXPECT_THAT(slotsOf(description, List::Brightness), testing::ElementsAre(1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(slotsOf(description, List::Contrast), testing::Each(0));
    EXPECT_THAT(slotsOf(description, List::Shadow), testing::ElementsAre(0, 0, -1, 0, 0, 0, 0, 0));
    // Sharpness is one-sided, so 30 becomes 30 / 100 = 0.3.
    EXPECT_THAT(slotsOf(description, List::Sharpness), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0.3));
    EXPECT_THAT(slotsOf(description, List::Grain), testing::Each(0)) << "slots outside 0 to 7 are ignored";
    EXPECT_THAT(slotsOf(description, List::LocalMaskIntensity), testing::ElementsAre(0, 0, 0, 0.4, 0, 0, 0, 0));
    // Records that a weight was given at all, because a given 0 switches a region off while a
    // missing one leaves it at full strength.
    EXPECT_THAT(std::vector(description.localMaskGiven.begin(), description.localMaskGiven.end()),
                testing::ElementsAre(0, 0, 0, 1, 0, 0, 0, 0));

    // Each pair holds the values for slots 5 and 2. In slot 5, y is flipped to 1 - 0.75 = 0.25,
    // the scale of 0.5 is doubled to 1, and the blur of 4 is divided by 20 to 0.2. Slot 2 uses a
    // mask key, so its point and scale stay 0.
    const std::vector<std::pair<List, std::array<double, 2>>> slots52{{List::Select, {1, 0}},
                                                                      {List::PtX, {0.25, 0}},
                                                                      {List::PtY, {0.25, 0}},
                                                                      {List::Scale, {1, 0}},
                                                                      {List::BlurSize, {0.2, 0.5}}};
    for (const auto& [list, expected] : slots52) {
        EXPECT_EQ(description.lists[list][5], expected[0]) << list;
        EXPECT_EQ(description.lists[list][2], expected[1]) << list;
    }
    EXPECT_EQ(description.maskKeys[2], "sky");
    // Indices out of range or fractional, and the "fade" entry, do not count as skipped.
    EXPECT_EQ(description.skipped.count, 0);
}

TEST(SelectiveDescription, SkipsWhatLacksAFieldOrHasTheWrongType) {
    const Description description = Description::read(R"({
        "localMask": [{"index": 0}, {"index": "1", "intensity": 50}, 7],
        "data": [{"type": "brightness", "index": 0}, {"type": 3, "index": 0, "intensity": 100},
                 {"type": "brightness", "index": 1, "intensity": true}, {"type": "brightness", "index": 2, "intensity": 75}],
        "maskData": [{"index": 0, "select": 1, "pt": [0.5], "scale": 1, "blurSize": 1},
                     {"index": 1, "select": 1, "pt": [0.5, "0.5"], "scale": 1, "blurSize": 1},
                     {"index": 2, "select": 1, "pt": [0.5, 0.5], "blurSize": 1},
                     {"index": 3, "select": 0, "blurSize": 1},
                     {"index": 4, "select": 0, "mask_key": 9, "blurSize": 1},
                     {"index": 5, "select": 1, "pt": [0.5, 0.5], "scale": 1}]})");
    // The broken items do not stop the reading: the last one still arrives, as (75 - 50) / 50 =
    // 0.5.
    EXPECT_THAT(slotsOf(description, List::Brightness), testing::ElementsAre(0, 0, 0.5, 0, 0, 0, 0, 0));
    EXPECT_THAT(slotsOf(description, List::Select), testing::Each(0));
    EXPECT_THAT(slotsOf(description, List::LocalMaskIntensity), testing::Each(0));
    EXPECT_THAT(description.maskKeys, testing::Each(std::nullopt));
    // Three items of "localMask", three of "data" and all six of "maskData" are dropped whole,
    // even when a single field is at fault. For example, a point with one coordinate also loses
    // its valid select value.
    EXPECT_EQ(description.skipped.count, 12);
    // Only the first skipped part needs its text kept; the rest show up in the count.
    EXPECT_THAT(description.skipped.first, testing::HasSubstr("\"localMask\" item 0"));

    // Empty text, a wrong top-level type, cut-off JSON and an object where an array belongs all
    // read as a description with every slot at 0.
    for (const char* nothing : {"", "[1, 2]", "{\"data\": [", "\"text\"", R"({"data": {"type": "brightness"}})"}) {
        const Description read = Description::read(nothing);
        for (const auto& list : read.lists) EXPECT_THAT(list, testing::Each(0)) << nothing;
    }
}

constexpr std::string_view package = "localadjust";

// Sends the text first, then switches the adjustment on and runs frames, so that the materials
// hold the new lists when this returns.
void describe(Rig& rig, const std::string& json) {
    rig.player.send(events::UserText{"selective_adjust_json", json});
    rig.set("selective_adjust", 1).frames();
}

// Reads a list back from the material, which tests the sending as well as the parsing.
std::vector<float> sentList(Rig& rig, std::string_view entity, std::string_view property) {
    return rig.material(entity).get(property).valueOr<std::vector<float>>();
}

TEST(SelectiveAdjust, SendsItsListsAndKeepsMasksBoundUntilAnotherIs) {
    Rig rig(package);
    const Picture sky = flatPicture({4, 4}, Pixel(255));
    // The texture is sent before the description that names it, so the key can be resolved.
    rig.player.send(events::UserTexture{"sky", sky});
    describe(rig, R"({"data": [{"type": "temp", "index": 6, "intensity": 100}],
                      "maskData": [{"index": 2, "select": 0, "mask_key": "sky", "blurSize": 1},
                                   {"index": 6, "select": 1, "pt": [0.5, 0.4], "scale": 0.25, "blurSize": 2}]})");
    EXPECT_THAT(sentList(rig, "final", "tempVector"), testing::ElementsAre(0, 0, 0, 0, 0, 0, 1, 0));
    // Slot 6 belongs to the second group of four, yet the material gets the whole list of eight
    // and not just its own half.
    for (const char* mask : {"mask5678", "mask5678_S"}) {
        EXPECT_THAT(sentList(rig, mask, "selectVector"), testing::ElementsAre(0, 0, 0, 0, 0, 0, 1, 0));
        EXPECT_NEAR(sentList(rig, mask, "ptYVector")[6], 0.6, 1e-6);
    }
    // Blur sizes are divided by 20, so 1 and 2 arrive as 0.05 and 0.1.
    EXPECT_THAT(sentList(rig, "mask1234_SBlurY", "blurSizeVector"), testing::ElementsAre(0, 0, 0.05, 0, 0, 0, 0.1, 0));
    // Texture names count from one, so slot 2 binds algorithmTex3.
    for (const char* mask : {"mask1234", "mask1234_S"}) EXPECT_TRUE(rig.material(mask).texture("algorithmTex3"));

    describe(rig, "");
    for (const char* list : {"tempVector", "brightnessVector", "localMaskIntensityVector"})
        EXPECT_THAT(sentList(rig, "final", list), testing::Each(0)) << list;
    EXPECT_TRUE(rig.material("mask1234").texture("algorithmTex3")) << "an empty description keeps the masks";

    describe(rig, R"({"maskData": [{"index": 2, "select": 0, "mask_key": "nothing", "blurSize": 1}]})");
    // The binding kept through the empty description is cleared here, because slot 2 is now
    // described again with a key that has no texture.
    EXPECT_FALSE(rig.material("mask1234").texture("algorithmTex3")) << "a key without a texture selects nothing";
}

TEST(SelectiveAdjust, LogsWhatItSkips) {
    Rig rig(package);
    // The item has no intensity, which makes it the one skipped part.
    describe(rig, R"({"data": [{"type": "brightness", "index": 0}]})");
    EXPECT_THAT(rig.log, testing::Contains(testing::HasSubstr("skipped 1 parts")));
}

TEST(SelectiveAdjust, TakesTheStatisticsOnce) {
    Rig rig(package);
    rig.frames();
    // The result must already be in the texture, since the nodes that measure it are switched off
    // by now.
    EXPECT_TRUE(rig.material("structure").texture("stereoS")->image());
    for (const std::string_view node : {StructureStatistics::inputNode, StructureStatistics::node})
        EXPECT_FALSE(rig.host().graph().find({GraphNodeRef::defaultGraph, node})->enabled) << node;
}

/// Red on the left, blue on the right, both mid-grey in brightness.
Picture redAndBlue() {
    return makePicture({160, 120},
                       [](int x, int) { return x < 80 ? Pixel(170, 60, 60, 255) : Pixel(60, 80, 200, 255); });
}

TEST(SelectiveAdjust, APointSelectsWhatIsNearItAndLikeItInColour) {
    Rig rig(package, redAndBlue());
    // The point is on the red, near the blue, with a reach of a quarter of the shorter side.
    describe(rig, R"({"data": [{"type": "brightness", "index": 4, "intensity": 100}],
                      "maskData": [{"index": 4, "select": 1, "pt": [0.4, 0.5], "scale": 0.5, "blurSize": 0}]})");
    const Picture result = rig.picture();
    const Picture input = redAndBlue();
    // The point (0.4, 0.5) is pixel (64, 60), and its reach is 30 pixels, to columns 34 and 94.
    EXPECT_GT(pixelAt(result, 64, 60).r - pixelAt(input, 64, 60).r, 20) << "at the point";
    // Columns 84 to 94 are within reach, so only their colour can keep them unchanged. The four
    // columns at the seam are left out.
    EXPECT_TRUE(matches(result, input, 1, [](int x, int) { return x >= 84; })) << "the blue beside it";
    EXPECT_TRUE(matches(result, input, 1, [](int x, int) { return x < 30; })) << "the red out of reach";
}

TEST(SelectiveAdjust, AMaskSelectsWhatIsWhiteAndLocalMaskWeightsTheRegion) {
    const Picture input = colourfulPicture({96, 64});
    const Picture topHalf = makePicture(
        {48, 32}, [](int, int y) { return Pixel(y < 16 ? 255 : 0, y < 16 ? 255 : 0, y < 16 ? 255 : 0, 255); });
    // Builds a new Rig for each call, so that no mask or list carries over between the cases. The
    // argument goes in front of "data" and must bring its own trailing comma.
    const auto darkened = [&](const std::string& localMask) {
        Rig rig(package, input);
        rig.player.send(events::UserTexture{"top", topHalf});
        describe(rig, R"({)" + localMask + R"("data": [{"type": "exposure", "index": 1, "intensity": 0}],
                          "maskData": [{"index": 1, "select": 0, "mask_key": "top", "blurSize": 0}]})");
        return rig.picture();
    };
    const Picture full = darkened("");
    // The mask is half the picture's size, so its 16 white rows cover 32 rows here. The checks
    // leave out four rows on either side of that seam.
    EXPECT_TRUE(matches(full, input, 1, [](int, int y) { return y >= 36; }));
    EXPECT_GT(compare(full, input, Channels::Colour, [](int, int y) { return y < 28; }).mean, 15);

    const Picture half = darkened(R"("localMask": [{"index": 1, "intensity": 50}], )");
    const double halfChange = compare(half, input, Channels::Colour, [](int, int y) { return y < 28; }).mean;
    EXPECT_GT(halfChange, 5);
    // The half weight must differ clearly from both ends, by 5 levels from no change and by 5 from
    // the full one.
    EXPECT_LT(halfChange, compare(full, input, Channels::Colour, [](int, int y) { return y < 28; }).mean - 5);
    EXPECT_TRUE(matches(darkened(R"("localMask": [{"index": 1, "intensity": 0}], )"), input));
}

TEST(SelectiveAdjust, EightRegionsWorkAtOnce) {
    const Picture input = flatPicture({200, 100}, Pixel(120, 120, 120, 255));
    std::string data;
    std::string masks;
    for (int slot = 0; slot < 8; ++slot) {
        const std::string index = std::to_string(slot);
        // Intensities run from 60 to 95, which are strengths of 0.2 to 0.9 in steps of 0.1, so
        // each region should come out brighter than the last.
        data += std::string(slot ? ", " : "") + R"({"type": "brightness", "index": )" + index + R"(, "intensity": )" +
                std::to_string(60 + 5 * slot) + "}";
        // Centres are 25 pixels apart and a scale of 0.2 reaches 10 pixels, so the regions do not
        // overlap.
        masks += std::string(slot ? ", " : "") + R"({"index": )" + index + R"(, "select": 1, "pt": [)" +
                 std::to_string(0.0625 + 0.125 * slot) + R"(, 0.5], "scale": 0.2, "blurSize": 0})";
    }
    Rig rig(package, input);
    describe(rig, R"({"data": [)" + data + R"(], "maskData": [)" + masks + "]}");
    const Picture result = rig.picture();
    // Starts at the input's level, so the first region must brighten too.
    int previous = 120;
    for (int slot = 0; slot < 8; ++slot) {
        const int brightness = pixelAt(result, 12 + 25 * slot, 50).g;
        EXPECT_GT(brightness, previous) << "slot " << slot << " is brighter than the one before";
        previous = brightness;
    }
    EXPECT_TRUE(matches(result, input, 1, [](int, int y) { return y < 20 || y >= 80; }));
}

}  // namespace
}  // namespace zelvo::test
