#include "core/shaders/lib/gaussian.glsl"

uniform vec2 axis;
uniform float sigma;       // As a fraction of the shorter side.
uniform float leastSigma;  // In pixels.

void main() {
    fragColor = gaussian(_MainTex, uv, axis / targetSize, max(sigma * min(targetSize.x, targetSize.y), leastSigma));
}
