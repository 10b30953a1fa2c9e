#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/noise.glsl"
#include "core/shaders/lib/structure_statistics.glsl"
#pragma neutral(_MainTex)

strength float structureStrength;
// Empty until the statistics arrive, and then the pass has nothing to measure detail against.
strength sampler2D stereoS;
uniform sampler2D analysedTexture;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    if (stereoSOn) {
        // The detail is that of the picture which the statistics describe, whatever earlier packages made of it.
        float detail = structureLayers(stereoS, uv, luma(pixelOf(analysedTexture).rgb)).detail;
        float grey = luma(pixel.rgb);
        pixel.rgb = withLuma(pixel.rgb, grey + structureChange(grey, detail, structureStrength));
    }
    fragColor = vec4(dithered(pixel.rgb, gl_FragCoord.xy), pixel.a);
}
