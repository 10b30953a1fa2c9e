#include "adjust/shaders/lib/detail.glsl"
#include "adjust/shaders/lib/slot_weights.glsl"
#include "core/shaders/lib/noise.glsl"
#include "core/shaders/lib/structure_statistics.glsl"
#pragma neutral(_MainTex)
#pragma neutral without(structureVector)

strength float structureVector[8];
// Empty until the statistics arrive, and then there is nothing to measure detail against.
strength sampler2D stereoS;
uniform sampler2D analysedTexture;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    if (stereoSOn) {
        // The detail is that of the picture which the statistics describe, whatever earlier packages made of it.
        float detail = structureLayers(stereoS, uv, luma(pixelOf(analysedTexture).rgb)).detail;
        float grey = luma(pixel.rgb);
        float amount = clamp(weightedAmount(structureVector, slotWeights()), -1.2, 1.2);
        pixel.rgb = withLuma(pixel.rgb, grey + structureChange(grey, detail, amount));
    }
    fragColor = vec4(dithered(pixel.rgb, gl_FragCoord.xy), pixel.a);
}
