// One axis, the horizontal one first, of a wide blur over skin alone. The result is premultiplied by its weight
// (Knutsson and Westin, "Normalized and Differential Convolution", 1993).
#include "skin/shaders/lib/skin_guide.glsl"

uniform vec2 axis;
uniform sampler2D face_mask;
uniform float blurStep;

const float radius = 0.45;  // In face units.
const float faceUnitPerStep = 0.06;  // As a share of the picture's diagonal.
const float tapCount = 12.0;

void main() {
    float unit = faceUnitPixels(textureLod(face_mask, uv, 0.0));
    float taps = unit > 0.0 ? tapCount : 0.0;
    if (blurStep > 0.0) unit = blurStep * faceUnitPerStep * length(targetSize);

    vec4 sum = vec4(0.0);
    for (float tap = 0.5 - taps; tap < taps; ++tap) {
        float share = tap / tapCount;
        vec2 at = uv + axis * share * radius * unit / targetSize;
        vec4 colour = textureLod(_MainTex, at, 0.0);
        if (axis.x > 0.0) colour = vec4(colour.rgb, 1.0) * (textureLod(face_mask, at, 0.0).b + 0.01);
        sum += colour * (1.0 - share * share);
    }
    fragColor = sum / tapCount;
}
