#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/hairs.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float halfThickness = heights.x * mix(0.85, 0.55, smoothstep(0.5, 0.9, uv.x));
    // The head of a brow is soft and its tail is crisp.
    float softness = max(pixelSize(), mix(0.034, 0.017, smoothstep(0.0, 0.5, uv.x)));
    float shape = within(abs(uv.y) - halfThickness, softness) * smoothstep(-0.08, 0.22, uv.x) *
                  (1.0 - smoothstep(0.72, 0.98, uv.x));

    // Hairs stand up by the nose and lie ever flatter towards the tail.
    const float hairsPerBrow = 44.0;
    float along = hairsPerBrow * (uv.x + uv.y * mix(0.4, 3.2, smoothstep(0.0, 0.6, uv.x)));
    vec3 traits = hairTraits(along, 0u);
    float hair = hairCover(along, traits.x, 0.3 + 0.25 * traits.y, max(fwidth(along), 0.4));

    float light = min((luma(pixel) + 0.02) / (luma(skin) + 0.02), 1.1);
    float ownHair = 1.0 - smoothstep(0.55, 0.95, light);
    vec3 colour = tint * exposureOf(skin) * min(1.3 * light, 1.0);
    fragColor = vec4(colour, amount * shape * (0.26 + 0.24 * hair + 0.28 * ownHair));
}
