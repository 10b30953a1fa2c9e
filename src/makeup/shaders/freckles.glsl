#pragma neutral

strength float intensity;
uniform mat4 u_MVP;
#define mvp u_MVP

#include "makeup/shaders/lib/surface.glsl"
#include "core/shaders/lib/noise.glsl"

// At most one freckle to each cell of a turned grid, in as many of the cells as `density` says. Sizes are in face units.
float scatter(float spacing, float radius, float turn, float density, float pixel) {
    vec2 grid = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * uv / spacing + 200.0;
    vec3 traits = hashOf(uvec3(uvec2(grid), uint(1000.0 * spacing)));
    vec3 more = fract(traits * 61.0);
    vec2 offset = (fract(grid) - 0.5 - 0.4 * (traits.xy - 0.5)) * spacing;
    offset += 0.35 * (more.xy - 0.5) * offset.yx;

    // One that is smaller than a pixel gets wider and paler, as it would in a photo.
    float size = radius * (0.55 + 0.6 * more.z);
    float blurred = min(length(vec2(size, 0.6 * pixel)), 0.17 * spacing);
    float spot = within(length(offset) - blurred, 0.95 * blurred) * min(size / max(blurred, 0.6 * pixel), 1.0);
    return spot * smoothstep(0.0, 0.3, density - traits.z) * (0.3 + 0.7 * more.x);
}

void main() {
    float amount = clamp(intensity, 0.0, 1.0);
    // Where the sun reaches: the nose and the tops of the cheeks, and a little of the forehead.
    float sun = blob(mirrored(uv), vec2(0.5, 0.42), vec2(0.75, 0.58), 0.0) + blob(uv, vec2(0.0, 0.3), vec2(0.36, 0.42), 0.0) +
                0.25 * blob(uv, vec2(0.0, -0.55), vec2(0.9, 0.45), 0.0);
    float density = min(sun, 1.0) * (0.6 + 0.4 * amount);
    float pixel = length(vec2(dFdx(uv.x), dFdy(uv.x)));
    float pigment = scatter(0.12, 0.018, 0.4, 0.75 * density, pixel) + 0.75 * scatter(0.082, 0.013, 1.3, density, pixel) +
                    0.5 * scatter(0.06, 0.01, 2.5, density, pixel) + 0.12 * density;
    pigment = min(pigment, 1.0) * skinRegion(uv) * onSkin(pixelOf(_MainTex).rgb, skin);
    fragColor = vec4(mix(vec3(1.0), vec3(0.83, 0.72, 0.6), amount * pigment), 1.0);
}
