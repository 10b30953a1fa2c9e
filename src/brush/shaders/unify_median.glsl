// The separable median of Narendra, "A Separable Median Filter for Image Noise Smoothing", 1981, over 5 x 5 taps.

uniform sampler2D u_inputTex;
uniform vec2 u_texelStep;
uniform float u_threshold;  // A pixel that is nearer to the median than this stays.

vec3 medianOf(vec3 v[5]) {
    vec3 low = max(min(v[0], v[1]), min(v[2], v[3]));
    vec3 high = min(max(v[0], v[1]), max(v[2], v[3]));
    return clamp(v[4], min(low, high), max(low, high));
}

void main() {
    // Blotches are as large as the picture makes them, so the step grows with it.
    vec2 spacing = max(u_texelStep, 0.008 * min(targetSize.x, targetSize.y) / targetSize);
    vec3 rows[5];
    for (int y = 0; y < 5; ++y) {
        vec3 row[5];
        for (int x = 0; x < 5; ++x) row[x] = texture(u_inputTex, uv + vec2(x - 2, y - 2) * spacing).rgb;
        rows[y] = medianOf(row);
    }
    vec3 median = medianOf(rows);
    vec3 pixel = pixelOf(u_inputTex).rgb;
    fragColor = vec4(distance(pixel, median) < u_threshold ? pixel : median, 1.0);
}
