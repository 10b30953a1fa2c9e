#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/face_regions.glsl"

// The pixel with whiter whites and a crisper iris, and as alpha how much of it is eye. `at` is in face units.
vec4 brightEye(vec2 at) {
    vec3 pixel = pixelOf(_MainTex).rgb;
    vec2 reach = clamp(0.014 / length(vec2(dFdx(at.x), dFdy(at.x))), 0.7, 20.0) / targetSize;
    vec2 across = vec2(reach.x, -reach.y);
    vec2 here = pictureUv();
    float around = 0.25 * luma((texture(_MainTex, here + reach) + texture(_MainTex, here - reach) +
                                texture(_MainTex, here + across) + texture(_MainTex, here - across)).rgb);
    float grey = luma(pixel);
    float lift = 0.62 * grey * (1.0 - grey) * smoothstep(0.04, 0.4, grey);
    vec3 cleared = mix(pixel, vec3(grey), 0.45 * smoothstep(0.3, 0.6, grey));
    return vec4(withLuma(cleared, grey + lift + clamp(0.7 * (grey - around), -0.08, 0.08)),
                within(eyeDistance(at) + 0.008, 0.02));
}
