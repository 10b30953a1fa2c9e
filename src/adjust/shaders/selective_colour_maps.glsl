// A colour cube for each slot, stacked, with that slot's light and colour adjustments.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float exposureVector[8];
strength float tempVector[8];
strength float toneVector[8];
strength float shadowVector[8];
strength float highlightVector[8];
strength float shineVector[8];
strength float brightnessVector[8];
strength float contrastVector[8];
strength float vibranceVector[8];
strength float saturationVector[8];

void main() {
    int slot = cubeInStack(gl_FragCoord.xy);
    vec3 original = cubeColourInStack(gl_FragCoord.xy);
    ToneAmounts amounts = ToneAmounts(exposureVector[slot], tempVector[slot], toneVector[slot], shadowVector[slot],
                                      highlightVector[slot], shineVector[slot], brightnessVector[slot],
                                      contrastVector[slot], vibranceVector[slot], saturationVector[slot], 0.0);
    fragColor = cubeEntry(original, toned(original, amounts));
}
