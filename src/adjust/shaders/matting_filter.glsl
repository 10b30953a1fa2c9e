// Once the cast is gone the background can look dull; it gets back a little colour, muted colours first, while the
// subject keeps the tones of its skin and clothes.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float filterHow;
uniform sampler2D mattingMask;  // White on the subject; empty until the graph has delivered it.

const float backgroundVibrance = 0.35;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float subject = texture(mattingMask, uv).r;
    float amount = backgroundVibrance * clamp(filterHow, 0.0, 1.5) * (1.0 - subject);
    fragColor = vec4(dithered(adjustVibrance(pixel.rgb, amount), gl_FragCoord.xy), pixel.a);
}
