#include "core/shaders/lib/bicubic.glsl"

void main() {
    fragColor = bicubic(_MainTex, uv);
}
