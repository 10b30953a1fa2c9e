// Completes a level from the one above it.
#include "brush/shaders/lib/four_taps.glsl"

uniform sampler2D coarser;

void main() {
    vec4 own = pixelOf(_MainTex);
    fragColor = own + (1.0 - own.a) * fourTaps(coarser, 0.7 / targetSize);
}
