#include "adjust/shaders/lib/measured_structure.glsl"
#include "adjust/shaders/lib/slot_weights.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)
#pragma neutral without(structureVector)

strength float structureVector[8];
// Empty until the statistics arrive, and then there is nothing to measure detail against.
strength sampler2D stereoS;
uniform sampler2D analysedTexture;
uniform sampler2D structureSurroundings;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    if (stereoSOn) {
        float amount = clamp(weightedAmount(structureVector, slotWeights()), -1.2, 1.2);
        pixel.rgb = measuredStructure(pixel.rgb, stereoS, analysedTexture, structureSurroundings, amount);
    }
    fragColor = vec4(dithered(pixel.rgb, gl_FragCoord.xy), pixel.a);
}
