#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float grey = luma(pixel);
    // What differs from the bare skin is the makeup, so that changes most.
    vec3 makeup = pixel - grey * chromaticity(skin);
    vec3 paler = mix(pixel - 0.6 * makeup, vec3(grey), 0.1);
    vec3 richer = deepened(pixel + 0.4 * makeup, 0.25) * vec3(1.0, 0.95, 1.0);
    fragColor = vec4(amount < 0.0 ? paler : richer, abs(amount) * socket());
}
