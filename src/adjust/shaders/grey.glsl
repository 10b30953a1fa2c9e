#include "core/shaders/lib/colour.glsl"

void main() {
    fragColor = vec4(luma(pixelOf(_MainTex).rgb));
}
