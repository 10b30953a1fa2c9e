#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lips.glsl"

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    vec2 onLowerLip = vec2(uv.x, (uv.y - heights.z) / max(heights.w - heights.z, 0.01));
    // The gleam gathers on the ridges that already catch the light.
    float ridge = smoothstep(0.9, 1.2, luma(pixel) / max(luma(bareLips), 0.01));
    float gleam = blob(onLowerLip, vec2(0.5, 0.42), vec2(0.26, 0.36), 0.0) * (0.2 + 0.8 * ridge);
    fragColor = vec4(vec3(0.2 * amount * exposureOf(skin) * gleam * lipCover(pixel)), 0.0);
}
