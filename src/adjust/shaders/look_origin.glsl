// What a good camera does to a flat capture: open shadows, a firmer middle, a little warmth and colour.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float uniAlpha;

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    vec3 colour = withLuma(original, shadowsAndHighlights(luma(original), 0.3, -0.2));
    colour = adjustContrast(adjustBrightness(colour, 0.08), 0.35);
    colour = adjustVibrance(adjustWhiteBalance(colour, 0.12, 0.03), 0.2);
    fragColor = cubeEntry(original, mix(original, colour, clamp(uniAlpha, -2.0, 2.0)));
}
