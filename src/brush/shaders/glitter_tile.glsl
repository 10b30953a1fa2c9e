// A repeating square of flakes, one in each cell. Red is the light of the flake, green its rank from 0 to 1, by which
// the pen thins them out.
#include "core/shaders/lib/noise.glsl"

void main() {
    const float cellPixels = 4.0;
    ivec2 cells = ivec2(targetSize / cellPixels);
    ivec2 home = ivec2(gl_FragCoord.xy / cellPixels);
    fragColor = vec4(0.0, 1.0, 0.0, 1.0);
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        ivec2 cell = home + ivec2(neighbour % 3, neighbour / 3) - 1;
        uvec2 wrapped = uvec2((cell + cells) % cells);
        vec3 place = hashOf(uvec3(wrapped, 2u));
        // Few flakes face the light squarely, and those look larger.
        float glint = pow(hashOf(uvec3(wrapped, 3u)).x, 4.0);
        vec2 offset = (gl_FragCoord.xy - (vec2(cell) + place.xy) * cellPixels) / (0.9 + 0.9 * glint);
        float light = (0.4 + 0.6 * glint) * exp(-dot(offset, offset));
        if (light > fragColor.r) fragColor.rg = vec2(light, place.z);
    }
}
