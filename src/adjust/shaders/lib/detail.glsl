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

// Four neighbours of a pixel on the diagonals, `reach` away, one to a column.
mat4 diagonalsAround(sampler2D picture, vec2 at, vec2 reach) {
    vec2 across = vec2(reach.x, -reach.y);
    return mat4(texture(picture, at + reach), texture(picture, at - reach), texture(picture, at + across),
                texture(picture, at - across));
}

// A pixel's closest neighbours, at a reach that follows the picture, down to one pixel.
mat4 closestAround(sampler2D picture, vec2 at, vec2 size, float scale) {
    return diagonalsAround(picture, at, scale * max(min(size.x, size.y) / 1400.0, 0.6) / size);
}

// The mean of that neighbourhood.
vec4 meanAround(sampler2D picture, vec2 at, vec2 size, float scale) {
    return closestAround(picture, at, size, scale) * vec4(0.25);
}

vec4 lumasOf(mat4 colours) {
    return vec4(luma(colours[0].rgb), luma(colours[1].rgb), luma(colours[2].rgb), luma(colours[3].rgb));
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

// Against a base that spreads over several pixels, sharpening would light the flat ground beside a strong edge as far
// as the base reaches, and raise soft shading into mottling. The sharpened luma is held within the lumas of the
// pixel's closest neighbours, and beyond them by a share of their range: an edge and real texture keep their crispness,
// while a pixel whose neighbourhood is flat stays within a level of where it was.
const float sharpeningOvershoot = 0.8;
const float leastSharpeningOvershoot = 0.003;

// The neighbours that hold the sharpening. Their reach follows the picture, so that an export is held as its preview
// was, but stays a whole pixel on small pictures: closer taps would see too little of the finest texture to let it
// grow.
mat4 sharpeningNeighbours(sampler2D picture, vec2 at, vec2 size) {
    return diagonalsAround(picture, at, max(min(size.x, size.y) / 512.0, 1.0) / size);
}

// `change` is what sharpening would add to `grey`, the luma of `picture` at `at`. Where it is nothing, as on flat
// ground, the neighbours are not looked at.
float heldToClosest(float grey, float change, sampler2D picture, vec2 at, vec2 size) {
    if (change == 0.0) return 0.0;
    vec4 closest = lumasOf(sharpeningNeighbours(picture, at, size));
    vec2 lowest = min(closest.xy, closest.zw);
    vec2 highest = max(closest.xy, closest.zw);
    float low = min(grey, min(lowest.x, lowest.y));
    float high = max(grey, max(highest.x, highest.y));
    float overshoot = leastSharpeningOvershoot + sharpeningOvershoot * (high - low);
    return clamp(grey + change, low - overshoot, high + overshoot) - grey;
}

// `speck` is a sample of the grain tile. Film shows its grain most in the middle tones.
float grainChange(float speck, float grey, float amount) {
    return amount * (speck - 0.5) * (0.12 + 1.1 * grey * (1.0 - grey));
}
