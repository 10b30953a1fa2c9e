// A small sensor with little range: blocked shadows, highlights that run out early, and a yellowish, slightly weak colour.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    vec3 colour = withLuma(original, shadowsAndHighlights(luma(original), -0.15, 0.35));
    colour = adjustWhiteBalance(adjustContrast(colour, 0.15), 0.14, -0.12);
    fragColor = cubeEntry(original, faded(adjustSaturation(colour, -0.08), 0.1));
}
