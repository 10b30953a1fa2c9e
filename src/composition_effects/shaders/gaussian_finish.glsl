// Turns blurred cells back into pixels. The dither scatters each pixel by up to half a tap.
#include "composition_effects/shaders/lib/blurred_cells.glsl"
#include "core/shaders/lib/noise.glsl"

uniform sampler2D u_inputTexture;
strength float u_spaceDither;
uniform float u_stepX;
uniform float u_stepY;

void main() {
    vec2 at = uv;
    if (u_spaceDitherOn) {
        vec2 scatter = hashOf(uvec3(gl_FragCoord.xy, axis.y)).xy - 0.5;
        at = clamp(at + u_spaceDither * scatter * vec2(u_stepX, u_stepY), 0.0, 1.0);
    }
    fragColor = blurredAt(at);
    if (u_blurAlpha == 0) fragColor.a = texture(u_inputTexture, uv).a;
}
