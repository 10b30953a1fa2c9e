// Crisper detail at two radii, gentler on skin.
#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float intensity;
uniform sampler2D skinMap;
// The picture as sharpening_base.h blurs it, by its finest spread and by `mediumSpread`.
uniform sampler2D fineBase;
uniform sampler2D mediumBase;
uniform float mediumSpread;

// Skin keeps this share of the sharpening, so that pores and fine lines do not grow with the rest.
const float shareOnSkin = 0.3;
const float mediumShare = 0.6;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float grey = luma(pixel.rgb);
    float amount = intensity * mix(1.0, shareOnSkin, texture(skinMap, uv).r);
    float change = sharpnessChange(grey, texture(fineBase, uv).rgb, targetSize, 1.0, amount) +
                   mediumShare * sharpnessChange(grey, texture(mediumBase, uv).rgb, targetSize, mediumSpread, amount);
    change = heldToClosest(grey, change, _MainTex, uv, targetSize);
    fragColor = vec4(dithered(withLuma(pixel.rgb, grey + change), gl_FragCoord.xy), pixel.a);
}
