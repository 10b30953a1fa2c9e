#include "adjust/shaders/lib/detail.glsl"

void main() {
    fragColor = vec4(luma(meanAround(_MainTex, uv, targetSize, 1.2).rgb));
}
