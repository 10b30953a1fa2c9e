#include "adjust/shaders/lib/measured_structure.glsl"
#include "brush/shaders/lib/highlight.glsl"
#pragma neutral

strength float structureStrength;
strength vec4 uHighLightColor;
constant(0, 1) int algorithmReady;
uniform sampler2D sourceTexture;
uniform sampler2D analysedTexture;
uniform sampler2D structureSurroundings;
uniform sampler2D stereoS;
uniform sampler2D uStructurePenBrushTexture;

void main() {
    fragColor = pixelOf(sourceTexture);
    float mask = texture(uStructurePenBrushTexture, uv).a;
    if (structureStrengthOn && algorithmReady == 1) fragColor.rgb = measuredStructure(fragColor.rgb, stereoS, analysedTexture, structureSurroundings, structureStrength * mask);
    fragColor.rgb = highlighted(fragColor.rgb, uHighLightColor, mask);
}
