#pragma neutral

strength float uOpacity;
uniform mat4 uMVP;
#define mvp uMVP

#include "makeup/shaders/lib/surface.glsl"

const vec3 pearl = vec3(1.0, 0.95, 0.86);
// Halfway between the viewer and a light above them, after Blinn, "Models of Light Reflection", 1977.
const vec3 halfway = vec3(0.0, 0.29, 0.957);

void main() {
    vec2 at = mirrored(uv);
    float cheekbones = blob(at, vec2(0.68, 0.34), vec2(0.32, 0.16), -0.4);
    float nose = 0.8 * blob(at, vec2(0.0, 0.2), vec2(0.06, 0.26), 0.0) + blob(at, vec2(0.0, 0.51), vec2(0.08, 0.07), 0.0);
    float accents = blob(at, vec2(0.0, 0.92), vec2(0.13, 0.045), 0.0) + blob(at, vec2(0.0, 1.53), vec2(0.17, 0.11), 0.0) +
                    blob(at, vec2(0.7, -0.2), vec2(0.17, 0.06), 0.3) + blob(at, vec2(0.0, -0.48), vec2(0.3, 0.22), 0.0);
    float applied = min(cheekbones + nose + 0.6 * accents, 1.0);

    // It gleams most where the surface faces the light, and where the photo shows that it does.
    vec3 pixel = pixelOf(_MainTex).rgb;
    float turned = max(dot(normalize(facing), halfway), 0.0);
    float lit = smoothstep(0.75, 1.15, luma(pixel) / max(luma(skin), 0.01));
    float gleam = applied * (0.6 + 0.4 * turned * turned) * (0.45 + 0.55 * lit) * onSkin(pixel, skin);
    fragColor = vec4(clamp(uOpacity, 0.0, 1.0) * gleam * pearl * sheenOn(pixel), 0.0);
}
