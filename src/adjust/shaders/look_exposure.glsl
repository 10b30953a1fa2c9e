#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float uniAlpha;  // Stops.

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    fragColor = cubeEntry(original, exposed(original, uniAlpha));
}
