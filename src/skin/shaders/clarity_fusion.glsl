#include "skin/shaders/lib/retouch.glsl"
#pragma neutral(_MainTex)

strength float clearIntensity;
strength float foundationIntensity;
uniform sampler2D newGradimage;
uniform sampler2D faceMask;
uniform sampler2D skinMask;

// A rosy beige, as what it adds to a grey for each step between its red and its blue.
const vec3 foundationTint = vec3(0.5, -0.16, -0.5);

float clarity(float fine, float gradient) {
    float gentle = 1.0 - 0.65 * texture(faceMask, uv).r;
    return gentle * (0.9 * fine / (1.0 + 10.0 * abs(fine)) + 1.3 * gradient);
}

// Covers blotches, draws the colour towards one tint at the skin's own depth, and lightens it a little.
vec3 foundation(vec3 pixel, float fine, float gradient) {
    float grey = luma(pixel);
    vec3 tinted = grey + foundationTint * mix(0.22, pixel.r - pixel.b, 0.7);
    return 0.45 * (tinted - pixel) - 0.45 * gradient - 0.2 * clamp(fine, -0.04, 0.04) + whitenSkin(pixel, 0.4);
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec2 detail = texture(newGradimage, uv).rg;
    float fine = luma(pixel.rgb) - detail.r;
    vec3 change = vec3(0.0);
    if (clearIntensityOn) change += bounded(clearIntensity) * clarity(fine, detail.g);
    if (foundationIntensityOn) {
        change += bounded(foundationIntensity) * texture(skinMask, uv).r * foundation(pixel.rgb, fine, detail.g);
    }
    fragColor = vec4(pixel.rgb + change, pixel.a);
}
