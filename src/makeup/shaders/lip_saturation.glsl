#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lips.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float grey = luma(pixel);
    // Pale lips tend towards the skin's colour, since grey ones look ill.
    vec3 paler = mix(pixel, mix(grey, luma(skin), 0.15) * mix(chromaticity(skin), vec3(1.0), 0.05), 0.7);
    vec3 richer = deepened(pixel, 0.7) * vec3(1.0, 0.9, 0.98);
    fragColor = vec4(amount < 0.0 ? paler : richer, abs(amount) * lipCover(pixel));
}
