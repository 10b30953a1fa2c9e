#include "core/shaders/lib/bicubic.glsl"

// Each node's offset in picture space is the sum of two half floats, since one is too coarse for a large picture.
uniform sampler2D offsets;

void main() {
    vec2 nodes = vec2(textureSize(offsets, 0));
    vec4 offset = texture(offsets, (uv * (nodes - 1.0) + 0.5) / nodes);
    fragColor = bicubic(_MainTex, pictureUv() + offset.xy + offset.zw);
}
