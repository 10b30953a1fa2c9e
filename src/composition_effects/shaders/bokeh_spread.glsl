// Softens the picture by as much as the kernel's taps lie apart there, so that a wide kernel shows no copies of fine
// detail. What is sharp is left out of the blurred around it, as it is in the kernel itself, and highlights weigh as
// they do there, or softening would dim them below what counts as one.
#include "composition_effects/shaders/lib/highlight.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_tapSpacing;
uniform float u_sample;

void main() {
    vec4 own = texture(u_inputTexture, uv);
    vec2 step = u_tapSpacing * own.a / targetSize;
    vec4 sum = highlightWeight(own.rgb) * vec4(own.rgb, 1.0);
    // Rings of eight, each turned by half a step from the one inside it, fill a disc of the spacing's radius evenly
    // enough that no copy of a highlight shows through the kernel.
    float rings = 2.0 + u_sample;
    for (float ring = 1.0; ring <= rings; ++ring) {
        float turn = 0.392699 * mod(ring, 2.0);
        for (float corner = 0.0; corner < 8.0; ++corner) {
            float angle = turn + 0.785398 * corner;
            vec4 tap = texture(u_inputTexture, uv + ring / rings * step * vec2(cos(angle), sin(angle)));
            sum += tap.a * highlightWeight(tap.rgb) * vec4(tap.rgb, 1.0);
        }
    }
    fragColor = vec4(sum.rgb / sum.a, own.a);
}
