// The foot of the fill's pyramid: the small picture where it is free of paint, and nothing elsewhere.
#include "brush/shaders/lib/four_taps.glsl"

uniform sampler2D brushTexture;
strength sampler2D avoid;

void main() {
    // Any paint at all spoils a pixel, since part of the object would be averaged into it.
    float paint = texture(brushTexture, uv).a + 4.0 * fourTaps(brushTexture, 0.45 / targetSize).a;
    bool known = paint < 0.02 && !(avoidOn && texture(avoid, uv).r > 0.5);
    fragColor = known ? vec4(pixelOf(_MainTex).rgb, 1.0) : vec4(0.0);
}
