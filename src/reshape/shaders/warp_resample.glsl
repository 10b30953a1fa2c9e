#include "core/shaders/lib/bicubic.glsl"

uniform sampler2D field;
uniform vec4 region;  // The field's corner and size, in picture space.

void main() {
    vec2 here = pictureUv();
    vec2 cells = texture(field, (here - region.xy) / region.zw).xy;
    fragColor = bicubic(_MainTex, here + cells * region.zw / vec2(textureSize(field, 0)));
}
