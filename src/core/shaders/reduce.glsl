// Averages all source pixels under each target pixel, two by two, so that fine patterns leave no moire.
//
// A box of the target pixel still lets through a good part of a pattern just too fine for the target, which then
// beats into coarse stripes. Where that matters, `smoothing` weighs the source pixels by a Gaussian instead, as wide
// as what the reduction cannot hold and nothing at all when the sizes are equal: its sigma is `smoothing` times
// sqrt(factor^2 - 1) source pixels, which takes a source about that soft to what a picture of the target size would be.
strength float smoothing;

vec4 smoothReduction() {
    vec2 sourceSize = vec2(textureSize(_MainTex, 0));
    vec2 factor = max(sourceSize / targetSize, vec2(1.0));
    vec2 sigma = max(smoothing * sqrt(factor * factor - 1.0), vec2(1e-3));
    vec2 reach = min(ceil(2.5 * sigma), vec2(16.0));
    vec2 centre = uv * sourceSize - 0.5;
    ivec2 first = ivec2(ceil(centre - reach));
    ivec2 last = ivec2(floor(centre + reach));
    ivec2 limit = ivec2(sourceSize) - 1;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = first.y; y <= last.y; ++y) {
        float along = (float(y) - centre.y) / sigma.y;
        for (int x = first.x; x <= last.x; ++x) {
            float across = (float(x) - centre.x) / sigma.x;
            float weight = exp(-0.5 * (along * along + across * across));
            sum += weight * texelFetch(_MainTex, clamp(ivec2(x, y), ivec2(0), limit), 0);
            weights += weight;
        }
    }
    return sum / weights;
}

void main() {
    if (smoothingOn) {
        fragColor = smoothReduction();
        return;
    }
    vec2 taps = clamp(ceil(vec2(textureSize(_MainTex, 0)) / targetSize * 0.5 - 0.01), 1.0, 64.0);
    vec2 spacing = 1.0 / (targetSize * taps);
    vec2 first = uv - 0.5 * (taps - 1.0) * spacing;
    vec4 sum = vec4(0.0);
    for (float y = 0.0; y < taps.y; ++y) {
        for (float x = 0.0; x < taps.x; ++x) sum += textureLod(_MainTex, first + vec2(x, y) * spacing, 0.0);
    }
    fragColor = sum / (taps.x * taps.y);
}
