#include "core/shaders/lib/colour.glsl"

void main() {
    // Centred, which keeps more of a half float's precision for the variance.
    float grey = luma(pixelOf(_MainTex).rgb) - 0.5;
    fragColor = vec4(grey, grey * grey, 0.0, 1.0);
}
