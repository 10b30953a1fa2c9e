#include "core/shaders/lib/colour.glsl"

// Adjustments that look at a pixel's surroundings. Each returns what to add to the luma.

// Small differences pass and large ones are held near `limit`, so that texture grows and edges get no halo.
float softLimited(float difference, float limit) {
    return difference * limit / (limit + abs(difference));
}

// Differences of a level or two are mostly the blocks and ringing of JPEG compression, which any gain would draw out
// as a grid; they come in gradually above that.
const float compressionNoise = 0.01;

float cored(float difference) {
    return difference * smoothstep(compressionNoise, 2.5 * compressionNoise, abs(difference));
}

// Local contrast, from the detail of edge_aware_base.glsl. It eases off towards black and white, where there is no room for it.
float structureChange(float grey, float detail, float amount) {
    float room = min(6.0 * grey * (1.0 - grey), 1.0);
    return amount * (amount < 0.0 ? 0.9 : 2.0 * room) * softLimited(detail, 0.25);
}

// The luma that structure takes a pixel's detail from: that of its closest neighbourhood, and of the pixel itself only
// where it stands out of that by more than grain and compression noise do, so that they stay as they are.
float structureGrey(vec3 colour, vec3 closest) {
    float around = luma(closest);
    float own = luma(colour) - around;
    return around + own * smoothstep(0.02, 0.05, abs(own));
}

// Next to an edge between things alike in lightness the base runs across it, and the detail there is that edge's:
// raising it would light one side and darken the other. A pixel there differs in colour from `around`, the colours
// nearby, and its detail fades out with that difference.
float awayFromColourEdges(vec3 colour, vec3 around) {
    vec3 apart = (colour - luma(colour)) - (around - luma(around));
    return 1.0 - smoothstep(0.03, 0.1, length(apart));
}

// The mean of a small neighbourhood whose radius follows the picture, down to one pixel.
vec4 meanAround(sampler2D picture, vec2 at, vec2 size, float scale) {
    vec2 reach = scale * max(min(size.x, size.y) / 1400.0, 0.6) / size;
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(picture, at + reach) + texture(picture, at - reach) + texture(picture, at + across) +
                   texture(picture, at - across));
}

// An unsharp mask, from the difference between a luma and that mean.
float unsharpChange(float difference, float amount) {
    return 2.4 * amount * softLimited(cored(difference), 0.06);
}

// The bases of sharpening_base.h blur no finer than their finest spread does at this shorter side. Where a base would
// be finer still, the sharpening weakens as the square of its spread instead, as it would against that finer base, so
// that a small picture still shows what a larger one does when it is shrunk.
const float smallestSharpenedSide = 160.0;

float sharpeningShare(vec2 size, float spread) {
    float below = min(spread * min(size.x, size.y) / smallestSharpenedSide, 1.0);
    return below * below;
}

// On a larger picture a base spreads over several pixels, and so does the rim that sharpening draws along an edge.
// That rim is held lower than unsharpChange holds its own one-pixel rim, so that it shows as crispness, not as a glow.
const float sharpeningEdgeLimit = 0.035;

// `base` is the picture of `size` as sharpening_base.h blurs it by `spread`.
float sharpnessChange(float grey, vec3 base, vec2 size, float spread, float amount) {
    return sharpeningShare(size, spread) * 2.4 * amount * softLimited(cored(grey - luma(base)), sharpeningEdgeLimit);
}

// `speck` is a sample of the grain tile. Film shows its grain most in the middle tones.
float grainChange(float speck, float grey, float amount) {
    return amount * (speck - 0.5) * (0.12 + 1.1 * grey * (1.0 - grey));
}
