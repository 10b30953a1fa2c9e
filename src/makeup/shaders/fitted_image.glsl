#include "core/shaders/lib/blend.glsl"
#pragma neutral(_MainTex)

strength sampler2D uTex;
strength float intensity;
constant(0, 27) int blendMode;
uniform vec2 u_MinXY;
uniform vec2 u_MaxXY;
uniform sampler2D relief;  // From face_relief.glsl.

const float shading = 0.55;

vec4 premultipliedAt(vec2 at) {
    vec4 colour = textureLod(uTex, at, 0.0);
    return vec4(colour.rgb * colour.a, colour.a);
}

void main() {
    vec3 bend = intensityOn ? clamp(intensity, -2.0, 2.0) * (texture(relief, uv).rgb - vec3(0.5, 0.5, 0.0)) : vec3(0.0);
    vec2 size = u_MaxXY - u_MinXY;
    size += vec2(equal(size, vec2(0.0))) * 1e-9;
    vec2 at = (uv + bend.xy - u_MinXY) / size;
    vec2 pixel = 1.0 / abs(size * targetSize);

    // Four taps keep an image that is shown smaller than it is from breaking up, and fall on one spot otherwise.
    vec2 reach = 0.25 * max(pixel - 1.0 / vec2(textureSize(uTex, 0)), 0.0);
    vec4 top = premultipliedAt(at - reach) + premultipliedAt(at + reach) +
               premultipliedAt(at + vec2(reach.x, -reach.y)) + premultipliedAt(at - vec2(reach.x, -reach.y));
    vec2 inside = clamp(min(at, 1.0 - at) / pixel + 0.5, 0.0, 1.0);
    top = vec4(top.rgb / max(top.a, 1e-5) * (1.0 - shading * bend.z), 0.25 * top.a * inside.x * inside.y);

    vec4 base = pixelOf(_MainTex);
    fragColor = vec4(composited(blendMode, vec4(base.rgb, 1.0), top, gl_FragCoord.xy).rgb, base.a);
}
