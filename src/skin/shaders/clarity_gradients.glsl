// Red is the luma without its finest detail, and green how much lighter that is than its surroundings. Neighbours
// beyond an edge count for little there, which is what keeps clarity free of halos.
#include "core/shaders/lib/colour.glsl"

constant(0, 1) int pictureIsNew;
strength sampler2D lastGradimage;
uniform float frameindex;
uniform vec2 imagestep;

const float surroundRadius = 0.009;  // As a fraction of the shorter side.
const float edgeContrast = 0.12;
const float goldenAngle = 2.39996;
const float tapCount = 12.0;
const float noiseLevel = 0.01;

float lumaAt(vec2 offset) {
    return luma(textureLod(_MainTex, uv + offset, 0.0).rgb);
}

void main() {
    vec2 corner = max(0.5 / targetSize, 0.6 * imagestep);
    vec2 otherCorner = vec2(corner.x, -corner.y);
    float soft = 0.25 * (lumaAt(corner) + lumaAt(-corner) + lumaAt(otherCorner) + lumaAt(-otherCorner));

    vec2 reach = surroundRadius * min(targetSize.x, targetSize.y) / targetSize;
    float gradient = 0.0;
    for (float tap = 0.5; tap < tapCount; ++tap) {
        vec2 offset = sqrt(tap / tapCount) * vec2(cos(goldenAngle * tap), sin(goldenAngle * tap));
        float contrast = (soft - lumaAt(offset * reach)) / edgeContrast;
        gradient += edgeContrast / tapCount * contrast / (1.0 + contrast * contrast);
    }
    // Only as much as noise can account for is evened out over time, so that nothing that moves leaves a trail.
    if (pictureIsNew == 1 && lastGradimageOn) {
        gradient += 0.5 * frameindex * clamp(pixelOf(lastGradimage).g - gradient, -noiseLevel, noiseLevel);
    }
    fragColor = vec4(soft, gradient, 0.0, 1.0);
}
