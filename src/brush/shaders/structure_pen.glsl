#include "adjust/shaders/lib/detail.glsl"
#include "brush/shaders/lib/highlight.glsl"
#include "core/shaders/lib/structure_statistics.glsl"
#pragma neutral

strength float structureStrength;
strength vec4 uHighLightColor;
constant(0, 1) int algorithmReady;
uniform sampler2D sourceTexture;
uniform sampler2D analysedTexture;
uniform sampler2D stereoS;
uniform sampler2D uStructurePenBrushTexture;

// The detail is that of the picture which the statistics describe, whatever earlier packages have made of it.
vec3 structured(vec3 colour, float amount) {
    float detail = structureLayers(stereoS, uv, luma(pixelOf(analysedTexture).rgb)).detail;
    float grey = luma(colour);
    return withLuma(colour, grey + structureChange(grey, detail, amount));
}

void main() {
    fragColor = pixelOf(sourceTexture);
    float mask = texture(uStructurePenBrushTexture, uv).a;
    if (structureStrengthOn && algorithmReady == 1) fragColor.rgb = structured(fragColor.rgb, structureStrength * mask);
    fragColor.rgb = highlighted(fragColor.rgb, uHighLightColor, mask);
}
