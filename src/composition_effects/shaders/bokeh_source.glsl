// The picture at the kernel's working size, with its blur amount as alpha. Each pixel takes four of the picture's,
// weighed as highlights are, so that a light smaller than a pixel of this size keeps its brightness. The subject's own
// mask has the last word on where it stays sharp.
#include "composition_effects/shaders/lib/highlight.glsl"

uniform sampler2D u_inputTexture;
uniform sampler2D u_amountTex;
uniform sampler2D u_subjectMask;
uniform float u_baseTexWidth;
uniform float u_baseTexHeight;

void main() {
    vec2 quarter = 0.35 / vec2(u_baseTexWidth, u_baseTexHeight);
    vec4 sum = vec4(0.0);
    for (int corner = 0; corner < 4; ++corner) {
        vec2 direction = vec2(corner < 2 ? 1.0 : -1.0, corner == 0 || corner == 2 ? 1.0 : -1.0);
        vec3 colour = texture(u_inputTexture, uv + quarter * direction).rgb;
        sum += softenedWeight(colour) * vec4(colour, 1.0);
    }
    float amount = texture(u_amountTex, uv).r * (1.0 - texture(u_subjectMask, uv).r);
    fragColor = vec4(sum.rgb / sum.a, amount);
}
