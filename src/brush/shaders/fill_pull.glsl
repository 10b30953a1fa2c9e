// Halves a level. Colours are multiplied by how well they are known, and half known is known enough.
#include "brush/shaders/lib/four_taps.glsl"

void main() {
    vec4 mean = fourTaps(_MainTex, 0.375 / targetSize);
    fragColor = mean / max(mean.a, 0.5);
}
