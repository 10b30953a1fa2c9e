// A bilateral filter (Tomasi and Manduchi, "Bilateral Filtering for Gray and Color Images", 1998) whose weights fall
// in a straight line, to nothing at 2.5 times the threshold. Taps lie on rings of four, each turned against the last.
#include "core/shaders/lib/colour.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_stepX;
strength float u_stepY;
uniform float u_threshold;

void main() {
    vec2 spacing = clamp(vec2(u_stepX, u_stepY), -1.0, 1.0);
    // Steps within a pixel have only its nearest neighbours to find.
    float rings = clamp(ceil(2.0 * abs(spacing.x) * targetSize.x), 1.0, 6.0);
    vec4 own = textureLod(u_inputTexture, uv, 0.0);
    vec4 sum = vec4(own.rgb, 1.0);
    vec2 direction = vec2(0.7071);
    for (float ring = 1.0; ring <= rings; ++ring) {
        vec2 reach = 2.0 * sqrt((ring - 0.5) / rings) * spacing;
        for (int tap = 0; tap < 4; ++tap) {
            direction = vec2(-direction.y, direction.x);
            vec3 colour = textureLod(u_inputTexture, uv + direction * reach, 0.0).rgb;
            sum += max(1.0 - brightest(abs(colour - own.rgb)) / (2.5 * u_threshold), 0.0) * vec4(colour, 1.0);
        }
        direction *= mat2(0.8253, -0.5646, 0.5646, 0.8253);
    }
    fragColor = vec4(sum.rgb / sum.a, own.a);
}
