// Gathers the kernel's taps around each pixel, spread by the pixel's own blur. The script chooses the taps inside the
// kernel's outline, so no pass tests a shape. A tap counts only where its own blur reaches the pixel: what is sharp
// does not spread over what is blurred behind it. Highlights weigh more, and so take the kernel's shape. Each pixel
// spreads the taps by a little more or less, from Jimenez's interleaved gradient noise, "Next Generation Post
// Processing in Call of Duty: Advanced Warfare", 2014: so few taps would otherwise print their pattern around bright
// edges. Turning them instead would cost a rotation in every tap.
#include "composition_effects/shaders/lib/highlight.glsl"

uniform sampler2D u_inputTexture;
uniform vec2 u_taps[64];
uniform float u_tapWeights[64];
uniform float u_tapCount;
uniform float u_blurSize;
uniform float u_baseTexWidth;
uniform float u_baseTexHeight;

const float radiusPerBlurSize = 0.02;
void main() {
    vec2 base = vec2(u_baseTexWidth, u_baseTexHeight);
    float widest = max(u_blurSize, 0.0) * radiusPerBlurSize * min(base.x, base.y);
    vec4 own = texture(u_inputTexture, uv);
    float radius = own.a * widest;
    float ownWeight = highlightWeight(own.rgb);
    vec4 sum = ownWeight * vec4(own.rgb, 1.0);
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    radius *= 0.88 + 0.2 * noise;
    for (int i = 0; i < 64; ++i) {
        if (float(i) >= u_tapCount) break;
        vec2 offset = u_taps[i] * radius;
        vec4 tap = texture(u_inputTexture, uv + offset / base);
        float reaches = clamp(tap.a * widest - length(offset) + 1.0, 0.0, 1.0);
        sum += u_tapWeights[i] * reaches * highlightWeight(tap.rgb) * vec4(tap.rgb, 1.0);
    }
    fragColor = vec4(sum.rgb / sum.a, own.a);
}
