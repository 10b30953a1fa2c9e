#include "composition_effects/shaders/lib/tapped_luma.glsl"

uniform sampler2D u_inputTexture;
uniform float u_sampleX;
uniform float u_dx;

void main() {
    fragColor = vec4(tappedLuma(u_inputTexture, vec2(u_sampleX * u_dx, 0.0), u_sampleX));
}
