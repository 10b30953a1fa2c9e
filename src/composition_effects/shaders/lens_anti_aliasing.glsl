// Smooths along the radius where the barrel squeezed several pixels into one, which is where steps appear. The rest of
// the picture keeps its sharpness.
#include "composition_effects/shaders/lib/lens.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_squeezes;
uniform float u_distortParam1;
uniform float u_distortParam2;

void main() {
    vec2 offset = uv - lensCentre();
    vec2 terms = lensTerms(offset, u_distortParam1, u_distortParam2);
    float squeeze = (1.0 + 3.0 * terms.x + 5.0 * terms.y) / barrelZoom(u_distortParam1, u_distortParam2);
    float pixels = 0.5 * max(1.0 - 1.0 / squeeze, 0.0);
    vec2 along = offset * pixels / max(length(offset * targetSize), 1.0);
    fragColor = 0.5 * (texture(u_inputTexture, uv - along) + texture(u_inputTexture, uv + along));
}
