// Crisper detail at two radii, gentler on skin.
#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float intensity;
uniform sampler2D skinMap;

// Skin keeps this share of the sharpening, so that pores and fine lines do not grow with the rest.
const float shareOnSkin = 0.3;
// A soft picture has lost both the finest detail and some that is a little coarser.
const float mediumRadius = 2.5;
const float mediumShare = 0.6;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float grey = luma(pixel.rgb);
    float amount = intensity * mix(1.0, shareOnSkin, texture(skinMap, uv).r);
    float fine = grey - luma(meanAround(_MainTex, uv, targetSize, 1.0).rgb);
    float medium = grey - luma(meanAround(_MainTex, uv, targetSize, mediumRadius).rgb);
    float change = unsharpChange(fine, amount) + mediumShare * unsharpChange(medium, amount);
    fragColor = vec4(dithered(withLuma(pixel.rgb, grey + change), gl_FragCoord.xy), pixel.a);
}
