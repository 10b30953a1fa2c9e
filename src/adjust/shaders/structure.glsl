#include "adjust/shaders/lib/measured_structure.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float structureStrength;
// Empty until the statistics arrive, and then the pass has nothing to measure detail against.
strength sampler2D stereoS;
uniform sampler2D analysedTexture;
uniform sampler2D structureSurroundings;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    if (stereoSOn) pixel.rgb = measuredStructure(pixel.rgb, stereoS, analysedTexture, structureSurroundings, structureStrength);
    fragColor = vec4(dithered(pixel.rgb, gl_FragCoord.xy), pixel.a);
}
