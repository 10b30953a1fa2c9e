#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"
#include "makeup/shaders/lib/hairs.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float radius = length(uv);
    float edge = max(pixelSize(), 0.11);

    const float fibresPerRadian = 6.0;
    float along = fibresPerRadian * atan(uv.x, uv.y + 1e-6);
    vec3 traits = hairTraits(along, 4u);
    float fibre = hairCover(along, traits.x, 0.3 + 0.4 * traits.y, max(fibresPerRadian * pixelSize() / max(radius, 0.1), 0.5));

    // Warm around the pupil, dark at the rim, and in the shadow of the upper lid.
    vec3 colour = mix(vec3(0.42, 0.35, 0.22), tint, smoothstep(0.35, 0.62, radius)) * (0.85 + 0.22 * fibre);
    colour *= mix(1.0, 0.25, smoothstep(0.72, 0.98, radius)) * mix(0.45, 1.0, smoothstep(0.0, 0.8, -aboveLid()));
    float light = luma(pixel) / max(luma(skin), 0.01);
    colour *= exposureOf(skin) * min(0.65 + light, 1.1);

    float ring = smoothstep(0.3, 0.34 + 2.0 * edge, radius) * within(radius - 0.95, edge);
    float reflection = max(smoothstep(0.6, 0.8, luma(pixel)), smoothstep(1.0, 1.3, light));
    fragColor = vec4(colour, 0.68 * amount * ring * betweenLids(0.2) * (1.0 - reflection));
}
