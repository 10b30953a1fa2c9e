// Ends the blur of the skin estimate, and takes the features out of it.
#include "core/shaders/lib/gaussian.glsl"

uniform sampler2D binary;
uniform float sigma;  // As a fraction of the shorter side.

void main() {
    float skin = gaussian(binary, uv, vec2(0.0, 1.0 / targetSize.y), sigma * min(targetSize.x, targetSize.y)).r;
    fragColor = vec4(smoothstep(0.15, 1.0, skin) * (1.0 - pixelOf(_MainTex).r));
}
