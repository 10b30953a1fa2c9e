#include "adjust/shaders/lib/detail.glsl"
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/edge_aware_base.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength sampler2D brightness_alpha;
strength sampler2D contrast_alpha;
strength sampler2D saturation_alpha;
strength sampler2D structure_alpha;
uniform sampler2D structureFit;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec3 colour = pixel.rgb;
    if (structure_alphaOn) {
        float grey = luma(colour);
        colour += structureChange(grey, layersOf(structureFit, uv, grey).detail, texture(structure_alpha, uv).r);
        colour = clamp(colour, 0.0, 1.0);
    }
    if (brightness_alphaOn) colour = adjustBrightness(colour, texture(brightness_alpha, uv).r);
    if (contrast_alphaOn) colour = adjustContrast(colour, texture(contrast_alpha, uv).r);
    if (saturation_alphaOn) colour = adjustSaturation(colour, texture(saturation_alpha, uv).r);
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
