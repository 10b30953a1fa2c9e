#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"
#include "makeup/shaders/lib/hairs.glsl"

// One row of lashes. `height` is the distance from their lid, and `longest` their length at the outer corner.
float row(float height, float longest, float count, float thickness, uint seed) {
    // Lashes fan out from the middle of the eye and curl outwards. Undoing that gives the place of the root.
    float rise = max(height, 0.0);
    float sweep = rise * (0.9 + 2.2 * rise);
    float root = (uv.x + 0.3 * sweep) / (1.0 + 1.3 * sweep);
    float along = root * count;
    vec3 traits = hairTraits(along, seed);

    float reach = longest * mix(0.4, 1.0, smoothstep(0.1, 0.8, root)) * (0.6 + 0.4 * traits.y);
    float width = thickness * sqrt(max(1.0 - rise / reach, 0.0)) * (1.0 - 0.4 * rise / reach);
    float pixel = max(length(vec2(dFdx(along), dFdy(along))), 0.018 * count);
    float rooted = smoothstep(0.05, 0.25, root) * within(root - 0.96, 0.05) * within(-height, max(pixelSize(), 0.012));
    return hairCover(along, traits.x, width, pixel) * rooted;
}

void main() {
    float growth = 0.7 + 0.3 * amount;
    float upper = 1.0 - (1.0 - row(aboveLid(), 0.22 * growth, 19.0, 0.42, 1u)) *
                        (1.0 - row(aboveLid(), 0.13 * growth, 31.0, 0.55, 2u));
    float lashLine = within(abs(aboveLid() - 0.008) - 0.016, max(pixelSize(), 0.018)) * smoothstep(0.0, 0.35, uv.x) *
                     within(uv.x - 1.0, 0.05);
    float lower = row(belowLid() - 0.01, 0.09 * growth, 19.0, 0.3, 3u) * smoothstep(0.2, 0.6, uv.x);
    fragColor = vec4(tint * exposureOf(skin), 0.92 * amount * max(max(upper, 0.75 * lashLine), 0.5 * lower));
}
