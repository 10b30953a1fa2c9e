#include "core/shaders/lib/noise.glsl"

// Three numbers from 0 to 1 for the hair that `along`, counted in hairs, belongs to.
vec3 hairTraits(float along, uint row) {
    return hashOf(uvec3(uint(int(floor(along)) + 1000), row, 7u));
}

// The share of a pixel that its hair covers. Width and pixel are in hair spacings; hairs finer than pixels blend into
// an even tone instead of flickering.
float hairCover(float along, float shift, float width, float pixel) {
    float away = abs(fract(along) - 0.5 - 0.4 * (shift - 0.5));
    float sharp = clamp((0.5 * (width + pixel) - away) / pixel, 0.0, min(width / pixel, 1.0));
    return mix(sharp, width, smoothstep(0.5, 1.1, pixel));
}
