// The smoothed layer: the blurred skin, with in alpha the luma of the picture without its pores.
#include "core/shaders/lib/colour.glsl"
#include "skin/shaders/lib/skin_guide.glsl"

uniform sampler2D blurImageTexture;
uniform sampler2D faceSkinMaskTexture;

const float poreRadius = 0.02;  // In face units.
const float minRadiusPixels = 0.8;
const float goldenAngle = 2.39996;
const float tapCount = 12.0;

void main() {
    float unit = faceUnitPixels(textureLod(faceSkinMaskTexture, uv, 0.0));
    vec2 reach = max(poreRadius * unit, minRadiusPixels) / targetSize;
    float taps = unit > 0.0 ? tapCount : 0.0;

    float sum = luma(textureLod(_MainTex, uv, 0.0).rgb);
    for (float tap = 0.5; tap < taps; ++tap) {
        vec2 offset = sqrt(tap / tapCount) * vec2(cos(goldenAngle * tap), sin(goldenAngle * tap));
        sum += luma(textureLod(_MainTex, uv + offset * reach, 0.0).rgb);
    }
    fragColor = vec4(pixelOf(blurImageTexture).rgb, sum / (taps + 1.0));
}
