#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/dabs.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float grey = luma(pixel);
    // Paler takes off the flush and leaves the skin's own colour. Richer leans to rose, or the cheek would turn orange.
    vec3 paler = mix(mix(pixel, grey * chromaticity(skin), 0.7), vec3(grey), 0.14);
    vec3 richer = deepened(pixel, 0.3) * vec3(1.02, 0.96, 1.02);
    fragColor = vec4(amount < 0.0 ? paler : richer, abs(amount) * dabbed(pixel));
}
