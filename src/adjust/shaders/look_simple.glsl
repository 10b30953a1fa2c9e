// Light and airy: lifted middle tones, cool soft shadows, and skin that stays warm.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float intensity;

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    vec3 colour = adjustContrast(adjustBrightness(original, 0.3), 0.2);
    colour = adjustWhiteBalance(colour, -0.16, 0.06);
    float shade = 1.0 - smoothstep(0.0, 0.55, luma(colour));
    colour = faded(colour + shade * vec3(-0.012, 0.006, 0.022), 0.16);
    fragColor = cubeEntry(original, mix(original, adjustSaturation(colour, -0.06), clamp(intensity, -2.0, 2.0)));
}
