#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

void main() {
    // The crease leaves the inner corner close to the lashes and opens outwards, rounder than the lid itself.
    float beyond = max(uv.x - 1.0, 0.0);
    float above = aboveLid() - mix(0.07, 0.16, smoothstep(0.0, 0.7, uv.x)) + 0.6 * beyond;
    float sharpness = max(pixelSize(), 0.028);
    float line = within(abs(above) - 0.008, sharpness);
    float fold = above > 0.0 ? 1.0 - smoothstep(0.0, 0.11, above) : smoothstep(-0.05, 0.0, above);
    float along = smoothstep(-0.05, 0.25, uv.x) * (1.0 - smoothstep(0.8, 1.15, uv.x));
    fragColor = vec4(mix(vec3(1.0), vec3(0.58, 0.48, 0.45), amount * along * (0.6 * line + 0.35 * fold)), 1.0);
}
