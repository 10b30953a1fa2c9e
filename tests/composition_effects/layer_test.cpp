/*
 * Renders a layer effect over a base picture and compares the result with a reference worked out
 * per pixel in doubles. The blend formulas are plain functions: blend handles the modes that need
 * a whole colour and passes the rest to channel, one component at a time. LayerRig supplies a
 * state in which source, base and matte can all show, and the tests then change attributes on it.
 * Attributes set through with stay set on the same rig, so the order of the expectations within a
 * test matters.
 */
#include "composition_effects/layer.h"

#include "core/blend_modes.h"
#include "effect_rig.h"

namespace zelvo::test {
namespace {

using Colour = glm::dvec3;

TexturePtr textureOf(const Picture& picture) {
    return makeTexture(std::make_shared<AlgorithmImage>(picture));
}

/// The input as an image layer over a base, with everything present.
struct LayerRig : EffectRig<TessoLayer> {
    LayerRig(const Picture& source, const Picture& base) : EffectRig(addLayer, source) {
        effect.baseTex = textureOf(base);
        // aeTime 30 equals the end of these ranges, so the tests rely on the end counting as
        // inside. The matte test later shortens one range to 29 to put the same time outside it.
        effect.srcDuration = effect.baseDuration = effect.matteDuration = {{0, 30}};
        effect.aeTime = 30;
        effect.layerType = "Image";
    }
};

// The reference follows the pseudocode of W3C "Compositing and Blending Level 1" line by line.

double lum(Colour c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

double sat(Colour c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

// Shifts the colour to luminosity l, then pulls it towards the grey l if a component has left 0 to
// 1, which keeps the luminosity. Red (1, 0, 0) with l = 0.8 becomes (1.5, 0.5, 0.5), then about
// (1, 0.714, 0.714), whose luminosity is 0.8 again.
Colour setLum(Colour c, double l) {
    c += l - lum(c);
    // Taken once, before either clip. For colours within 0 to 1 the spread x - n is at most 1, so
    // a component below 0 and one above 1 cannot occur together and neither value goes stale.
    const auto [n, x] = std::minmax({c.r, c.g, c.b});
    if (n < 0) c = l + (c - l) * l / (l - n);
    if (x > 1) c = l + (c - l) * (1 - l) / (x - l);
    return c;
}

// Moves the smallest component to 0 and the largest to s, scaling the middle one along: (0.2, 0.5,
// 0.8) with s = 0.3 gives (0, 0.15, 0.3). A grey has no spread to divide by and becomes black.
Colour setSat(Colour c, double s) {
    return sat(c) > 0 ? (c - std::min({c.r, c.g, c.b})) * s / sat(c) : Colour(0);
}

// Takes the backdrop b and the source s, both 0 to 1. A name that matches nothing, such as that of
// the normal mode, falls through to the plain source.
double channel(std::string_view mode, double b, double s) {
    if (mode == "Add" || mode == "LinearDodge") return std::min(b + s, 1.0);
    if (mode == "Multiply") return b * s;
    if (mode == "Difference") return std::abs(b - s);
    if (mode == "Overlay") return channel("HardLight", s, b);
    if (mode == "Darken") return std::min(b, s);
    if (mode == "Lighten") return std::max(b, s);
    if (mode == "SoftLight" && s <= 0.5) return b - (1 - 2 * s) * b * (1 - b);
    if (mode == "SoftLight") return b + (2 * s - 1) * ((b <= 0.25 ? ((16 * b - 12) * b + 4) * b : std::sqrt(b)) - b);
    if (mode == "Screen") return b + s - b * s;
    // The test of b comes first, so white over a zero source stays 1. The test of s then keeps the
    // division from meeting zero. ColorDodge mirrors this with black.
    if (mode == "ColorBurn") return b == 1 ? 1 : s == 0 ? 0 : 1 - std::min(1.0, (1 - b) / s);
    if (mode == "LinearBurn") return std::max(b + s - 1, 0.0);
    if (mode == "ColorDodge") return b == 0 ? 0 : s == 1 ? 1 : std::min(1.0, b / (1 - s));
    // Rounds the sum to whole 8-bit levels first, so that 128 and 127, which add up to exactly
    // 255, reach the threshold even if the sum of the fractions falls just short of 1.
    if (mode == "HardMix") return std::lround(255 * (b + s)) >= 255 ? 1 : 0;
    if (mode == "Exclusion") return b + s - 2 * b * s;
    if (mode == "Subtract") return std::max(b - s, 0.0);
    // Dodging with 1 - s divides by s, and takes over the dodge's answers for zero: 0 over a black
    // backdrop, otherwise 1.
    if (mode == "Divide") return channel("ColorDodge", b, 1 - s);
    // Splits at s = 0.5 and stretches each half to the full range: 0.5 goes to the low mode as 1,
    // and 0.75 to the high mode as 0.5.
    const auto halves = [&](const char* low, const char* high) {
        return s <= 0.5 ? channel(low, b, 2 * s) : channel(high, b, 2 * s - 1);
    };
    if (mode == "HardLight") return halves("Multiply", "Screen");
    if (mode == "VividLight") return halves("ColorBurn", "ColorDodge");
    if (mode == "LinearLight") return halves("LinearBurn", "LinearDodge");
    if (mode == "PinLight") return halves("Darken", "Lighten");
    return s;
}

Colour blend(std::string_view mode, Colour b, Colour s) {
    if (mode == "Hue") return setLum(setSat(s, sat(b)), lum(b));
    if (mode == "Saturation") return setLum(setSat(b, sat(s)), lum(b));
    if (mode == "Color") return setLum(s, lum(b));
    if (mode == "Luminosity") return setLum(b, lum(s));
    // On equal luminosity the backdrop stays, here and in DarkerColor.
    if (mode == "LighterColor") return lum(s) > lum(b) ? s : b;
    if (mode == "DarkerColor") return lum(s) < lum(b) ? s : b;
    return {channel(mode, b.r, s.r), channel(mode, b.g, s.g), channel(mode, b.b, s.b)};
}

TEST(Layer, BlendsAndCompositesEveryModeAsTheReferenceDoes) {
    const std::vector<Pixel> swatches{{0, 0, 0, 255},     {255, 255, 255, 255}, {128, 128, 128, 255},
                                      {255, 0, 127, 255}, {30, 200, 90, 255},   {250, 180, 3, 140},
                                      {10, 55, 240, 60},  {201, 140, 111, 255}};
    // Source swatches run along x and base swatches along y, so one 8 by 8 picture holds each
    // pairing, including translucent over translucent.
    const Size size{int(swatches.size()), int(swatches.size())};
    const auto source = [&](int x, int) { return swatches[std::size_t(x)]; };
    const auto base = [&](int, int y) { return swatches[std::size_t(y)]; };
    LayerRig rig(makePicture(size, source), makePicture(size, base));
    // A mode without a formula in the reference would be compared with the plain source, so a name
    // added among these 27 needs its formula above.
    for (const std::string_view mode : std::span(blendModeNames).first(27)) {
        const auto expected = [&](int x, int y) {
            const glm::dvec4 s = glm::dvec4(source(x, y)) / 255.0;
            const glm::dvec4 b = glm::dvec4(base(x, y)) / 255.0;
            // The weights are source alone, overlap and base alone, and they add up to alpha. For
            // alphas 140 and 60 they are about 0.420, 0.129 and 0.106, together 0.655. Dividing by
            // alpha makes the colour straight again; no swatch has alpha 0, so the divisor is
            // never zero.
            const Colour sum =
                s.a * (1 - b.a) * Colour(s) + s.a * b.a * blend(mode, b, s) + (1 - s.a) * b.a * Colour(b);
            const double alpha = s.a + b.a - s.a * b.a;
            return Pixel(glm::round(255.0 * glm::dvec4(sum / alpha, alpha)));
        };
        EXPECT_TRUE(matches(rig.with({{"blendMode", mode}}).picture(), makePicture(size, expected))) << mode;
    }
}

TEST(Layer, DissolveTakesWholePixelsInProportion) {
    const Picture base = flatPicture({64, 64}, grey(0));
    const Picture result =
        LayerRig(flatPicture({64, 64}, {200, 200, 200, 64}), base).with({{"blendMode", "Dissolve"}}).picture();
    // A pixel is either the full 200 or the base, where ordinary blending would give about 50
    // throughout. Alpha 64 of 255 should let a quarter through, so the mean is near 200 * 64 / 255
    // = 50.
    EXPECT_EQ(compare(result, base).worst, 200);
    EXPECT_NEAR(compare(result, base, Channels::Colour).mean, 50, 5);
}

TEST(Layer, MattesOpacityAndTimeDecideHowMuchShows) {
    LayerRig rig(flatPicture({2, 2}, {200, 200, 200, 100}), flatPicture({2, 2}, {0, 0, 0, 100}));
    // Alpha is 0.8 and luma, weighted by alpha, about 0.5 * 0.8 = 0.4.
    rig.effect.maskTex = textureOf(flatPicture({1, 1}, {128, 128, 128, 204}));
    const auto shows = [&](const ValueMap& attributes, int level) {
        return matches(rig.with(attributes).picture(), flatPicture({2, 2}, {level, level, level, 100}));
    };
    // An opacity of 150 shows no more than the full 200. The adjustment type set here stays for
    // the later calls, which is why the base's alpha of 100 is expected throughout.
    EXPECT_TRUE(shows({{"layerType", "Adjustment"}, {"opacity", 150}}, 200));
    EXPECT_TRUE(shows({{"opacity", 50}}, 100));
    // Opacity 50 is still in force, so the levels are shares of 100: 0.8, 0.4 and their
    // complements 0.2 and 0.6.
    for (const auto& [mode, level] :
         {std::pair{"Alpha", 80}, {"Luma", 40}, {"AlphaInverted", 20}, {"LumaInverted", 60}}) {
        EXPECT_TRUE(shows({{"hasMatte", true}, {"matteMode", mode}}, level)) << mode;
    }
    // The time of 30 now lies past the matte's range, so the matte stops counting and the level
    // returns to that of the opacity alone.
    rig.effect.matteDuration = {{0, 29}};
    EXPECT_TRUE(shows({}, 100));
    rig.effect.setVisible(false);
    EXPECT_TRUE(shows({}, 0));
    rig.with({{"hasMatte", false}, {"hasBlend", false}, {"hasTransform", true}});
    EXPECT_FALSE(rig.entity("expand_tile").visible);
}

TEST(Layer, TakesPositionsByAxisAndReportsUnknownModes) {
    EffectRig rig(addLayer, Size{4, 4});
    rig.with({{"p0_position", glm::vec2(540, 960)}, {"p0_xPosition", 100.0}, {"blendMode", 24}});
    // The value for a single axis replaces that axis of the vector, and the missing depth becomes
    // 0.
    EXPECT_EQ(rig.effect.getEffectAttr("p0_position"), Value(glm::vec3(100, 960, 0)));
    EXPECT_THAT(rig.log, testing::ElementsAre("Unsupported blend mode: 24"));
    rig.expectValues("expand_tile", {{"u_blendMode", 0}, {"u_hasSourceTexture", 0}, {"u_hasBaseTexture", 0}});
}

TEST(Layer, PlacesItsCard) {
    constexpr int side = 16;
    const Picture source = colourfulPicture({side, side});
    // The 16 pixels span 1080 units, so 540 is the middle: a yPosition of 270 moves the card down
    // by 4 pixels and an xPosition of 540 moves it right by 8.
    const glm::vec2 middle(540);
    using From = std::function<glm::ivec2(int, int)>;
    // Each function names the source pixel expected at an output pixel; a negative coordinate
    // means the base shows there. In the rotation case output (15, 0) shows source (0, 0), a
    // clockwise quarter turn. In the mirrored case columns 4 to 7 show 3, 2, 1, 0 and columns 8 to
    // 15 show 0 to 7.
    const std::vector<std::pair<ValueMap, From>> cases{
        {{{"scale", glm::vec2(100)}}, [](int x, int y) { return glm::ivec2(x, y); }},
        {{{"p1_yPosition", 270.0}}, [](int x, int y) { return glm::ivec2(x, y - 4); }},
        {{{"position", middle}, {"anchorPoint", middle}, {"rotation", 90.0}},
         [](int x, int y) { return glm::ivec2(y, side - 1 - x); }},
        {{{"p0_position", middle}, {"p0_anchorPoint", middle}, {"p0_yRotation", 180.0}},
         [](int x, int y) { return glm::ivec2(side - 1 - x, y); }},
        {{{"xPosition", 540.0}, {"expandLeft", 0.25}, {"mirrorEdge", true}},
         [](int x, int y) { return glm::ivec2(x < 4 ? -1 : std::max(x - 8, 7 - x), y); }},
        {{{"zPosition", -5000.0}}, [](int, int) { return glm::ivec2(-1); }},
        {{{"scale", glm::vec3(0)}}, [](int, int) { return glm::ivec2(-1); }},
    };
    LayerRig rig(source, flatPicture({1, 1}, grey(9)));
    const LayerTransform untouched = rig.with({{"hasTransform", true}}).effect.placement;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Attributes add up on the placement, so each case must start again from the saved copy.
        rig.effect.placement = untouched;
        const auto expected = [&](int x, int y) {
            const glm::ivec2 from = cases[i].second(x, y);
            return from.x < 0 || from.y < 0 ? grey(9) : pixelAt(source, from.x, from.y);
        };
        EXPECT_TRUE(matches(rig.with(cases[i].first).picture(), makePicture({side, side}, expected))) << "case " << i;
    }

    const Picture wide = colourfulPicture({32, 18});
    EXPECT_TRUE(matches(LayerRig(wide, source).with({{"hasTransform", true}}).picture(), wide));
}

}  // namespace
}  // namespace zelvo::test
