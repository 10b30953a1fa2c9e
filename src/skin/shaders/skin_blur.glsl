// One axis of a blur that stays on the skin and stops at edges (Pham and van Vliet, "Separable Bilateral Filtering for
// Fast Video Preprocessing", 2005).
#include "core/shaders/lib/colour.glsl"
#include "skin/shaders/lib/skin_guide.glsl"

uniform vec2 axis;
uniform sampler2D faceSkinMaskTexture;

const float radius = 0.13;  // In face units.
const float edgeContrast = 0.15;  // As a share of the brightness, so that dark skin is treated like light skin.
const float maxTaps = 10.0;

void main() {
    vec3 centre = textureLod(_MainTex, uv, 0.0).rgb;
    float reach = radius * faceUnitPixels(textureLod(faceSkinMaskTexture, uv, 0.0));
    float taps = min(ceil(reach), maxTaps);
    float perContrast = 1.0 / (edgeContrast * (luma(centre) + 0.15));

    vec4 sum = 0.3 * vec4(centre, 1.0);
    for (float tap = 0.5 - taps; tap < taps; ++tap) {
        float share = tap / taps;
        vec2 at = uv + axis * share * reach / targetSize;
        vec3 colour = textureLod(_MainTex, at, 0.0).rgb;
        vec3 contrast = (colour - centre) * perContrast;
        float weight = exp(-2.0 * share * share - dot(contrast, contrast) / 6.0);
        sum += weight * textureLod(faceSkinMaskTexture, at, 0.0).r * vec4(colour, 1.0);
    }
    fragColor = vec4(sum.rgb / sum.a, 1.0);
}
