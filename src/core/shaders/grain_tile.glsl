#include "core/shaders/lib/noise.glsl"

float speckAt(ivec2 cell) {
    // The mean of three is bell-shaped, as film grain is.
    return dot(hashOf(uvec3(uvec2(cell) % uvec2(targetSize), 1u)), vec3(1.0 / 3.0)) - 0.5;
}

void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy);
    float clump = speckAt(cell + ivec2(1, 0)) + speckAt(cell + ivec2(0, 1)) + speckAt(cell + ivec2(1, 1));
    fragColor = vec4(vec3(0.5 + 0.75 * speckAt(cell) + 0.35 * clump), 1.0);
}
