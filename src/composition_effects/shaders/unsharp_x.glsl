#include "composition_effects/shaders/lib/blurred_cells.glsl"

void main() {
    fragColor = blurredAt(uv);
}
