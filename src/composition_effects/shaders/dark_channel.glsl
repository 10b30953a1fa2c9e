// The picture with its dark channel as alpha: the darkest channel in a small patch, which only haze keeps from being
// black (He, Sun and Tang, "Single Image Haze Removal Using Dark Channel Prior", 2009).
#include "core/shaders/lib/colour.glsl"

uniform sampler2D u_inputTexture;

const float patchRadius = 0.002;  // As a fraction of the shorter side.
// A neighbour that is darker by more than this is another thing, and would leave a seam of haze around itself.
const float sameSurface = 0.06;

void main() {
    vec3 colour = pixelOf(u_inputTexture).rgb;
    float own = darkest(colour);
    int reach = max(int(patchRadius * min(targetSize.x, targetSize.y)), 1);
    ivec2 offset = ivec2(reach);
    float drop = 0.0;
    for (int corner = 0; corner < 4; ++corner) {
        offset = ivec2(-offset.y, offset.x);
        ivec2 at = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(targetSize) - 1);
        float darker = own - darkest(texelFetch(u_inputTexture, at, 0).rgb);
        drop = max(drop, min(darker, sameSurface - darker));
    }
    fragColor = vec4(colour, own - drop);
}
