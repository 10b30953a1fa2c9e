#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lips.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    // The lips' own light and creases, relative to their mean, shade the pigment; their highlights stay white.
    float light = (luma(pixel) + 0.02) / (luma(bareLips) + 0.02);
    vec3 colour = tint * exposureOf(skin) * min(light * mix(light, 1.0, 0.6), 1.0 + 0.7 * (light - 1.0));
    colour += 0.9 * max(luma(pixel) - 1.08 * luma(bareLips), 0.0);
    fragColor = vec4(colour, 0.75 * amount * lipCover(pixel));
}
