// Foundation does not show in deep shadow.
#include "core/shaders/lib/colour.glsl"

uniform sampler2D skinMask;

void main() {
    fragColor = vec4(texture(skinMask, uv).r * smoothstep(0.03, 0.15, luma(texture(_MainTex, uv).rgb)));
}
