#include "adjust/shaders/lib/detail.glsl"
#pragma neutral(_MainTex)

strength float strength;  // 0 to 10.
uniform float inputScale;  // Above 1 on a preview, whose one-pixel radius is coarser than the export's will be.
uniform sampler2D softLuma;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float amount = 0.15 * strength / max(inputScale, 1.0);
    fragColor = vec4(pixel.rgb + unsharpChange(luma(pixel.rgb) - pixelOf(softLuma).r, amount), pixel.a);
}
