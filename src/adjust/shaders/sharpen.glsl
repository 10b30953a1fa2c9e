#include "adjust/shaders/lib/detail.glsl"
#pragma neutral(_MainTex)

strength float strength;  // 0 to 10.
// The grey picture as sharpening_base.h blurs it. Its blur follows the picture's size, so that a preview, however
// much smaller than the picture it stands for, is sharpened as that will be.
uniform sampler2D sharpeningBase;
uniform float spread;  // Of that blur.

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float base = texture(sharpeningBase, uv).r;
    float grey = luma(pixel.rgb);
    float change = sharpnessChange(grey, vec3(base), targetSize, spread, 0.15 * strength);
    change = heldToClosest(grey, change, _MainTex, uv, targetSize);
    fragColor = vec4(pixel.rgb + change, pixel.a);
}
