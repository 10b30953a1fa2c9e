// Averages all source pixels under each target pixel, two by two, so that fine patterns leave no moire.

void main() {
    vec2 taps = clamp(ceil(vec2(textureSize(_MainTex, 0)) / targetSize * 0.5 - 0.01), 1.0, 64.0);
    vec2 spacing = 1.0 / (targetSize * taps);
    vec2 first = uv - 0.5 * (taps - 1.0) * spacing;
    vec4 sum = vec4(0.0);
    for (float y = 0.0; y < taps.y; ++y) {
        for (float x = 0.0; x < taps.x; ++x) sum += textureLod(_MainTex, first + vec2(x, y) * spacing, 0.0);
    }
    fragColor = sum / (taps.x * taps.y);
}
