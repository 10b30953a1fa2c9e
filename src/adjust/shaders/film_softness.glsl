// Takes the digital edge off fine detail. Differences well above the threshold are edges, and stay.
#include "adjust/shaders/lib/detail.glsl"
#pragma neutral(_MainTex)

strength float u_intensity;
uniform float radius;  // In pixels of a picture whose shorter side is 720.
uniform float T;       // The threshold, in twentieths of the range of the luma.

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec3 change = meanAround(_MainTex, uv, targetSize, min(1400.0 / 720.0 * radius, 6.0)).rgb - pixel.rgb;
    float limit = 0.05 * max(T, 0.001);
    fragColor = vec4(pixel.rgb + change * 0.8 * limit / (limit + abs(luma(change))), pixel.a);
}
