#include "composition_effects/shaders/lib/border.glsl"
#include "core/shaders/lib/colour.glsl"

// A Gaussian blur of the luma out to `radius`, which is 2.5 sigma. Each tap stands in the middle of its share of the
// radius, so that a radius of less than a pixel still blurs in proportion.
float tappedLuma(sampler2D picture, vec2 radius, float samples) {
    float taps = clamp(ceil(samples), 2.0, 300.0);
    // Across a very thin picture, a longer radius would put every tap beyond the edge.
    radius = min(radius, 1.0);
    vec2 sum = vec2(0.0);
    for (float tap = 0.5; tap < taps; ++tap) {
        float share = tap / taps;
        float weight = exp(-3.125 * share * share);
        for (float side = -1.0; side <= 1.0; side += 2.0) {
            vec2 at = uv + side * share * radius;
            sum += weight * presenceAt(at) * vec2(luma(borderedAt(picture, at).rgb), 1.0);
        }
    }
    return sum.x / max(sum.y, 1e-6);
}
