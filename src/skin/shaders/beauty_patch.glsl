#pragma vertex
void main() {
    uv = texCoord.xy;
    place(vec4(position, 1.0));
}

#pragma fragment
#include "skin/shaders/lib/face_patch.glsl"

uniform sampler2D u_gan;
uniform float u_intensity;

const float fullIntensity = 0.6;

void main() {
    fragColor = patched(u_gan, u_intensity / fullIntensity);
}
