// The heavy-handed sharpening of an early phone, and the colour fringes of its lens towards the corners.
#include "adjust/shaders/lib/detail.glsl"

const float sharpening = 0.55;
const float fringe = 0.0012;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float change = unsharpChange(luma(pixel.rgb) - luma(meanAround(_MainTex, uv, targetSize, 1.0).rgb), sharpening);
    pixel.b = texture(_MainTex, mix(uv, vec2(0.5), 2.0 * fringe)).b;
    fragColor = vec4(pixel.rgb + change, pixel.a);
}
