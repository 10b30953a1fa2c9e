#include "composition_effects/shaders/lib/lens.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_distortParam1;
strength float u_distortParam2;
constant(0, 1) int u_inverseLensDistortion;

// The pincushion is the barrel's true inverse, by Newton's method, so it cannot fold over however strong it is.
float pincushionRatio(vec2 terms) {
    float ratio = pow(1.0 + 5.0 * terms.x + terms.y, -0.2);
    for (int pass = 0; pass < 3; ++pass) {
        float square = ratio * ratio;
        vec2 now = terms * vec2(square, square * square);
        ratio -= (ratio * (1.0 + now.x + now.y) - 1.0) / (1.0 + 3.0 * now.x + 5.0 * now.y);
    }
    return ratio;
}

void main() {
    vec2 offset = uv - lensCentre();
    vec2 terms = lensTerms(offset, u_distortParam1, u_distortParam2);
    float ratio = u_inverseLensDistortion == 1
                      ? pincushionRatio(terms)
                      : (1.0 + terms.x + terms.y) / barrelZoom(u_distortParam1, u_distortParam2);
    vec2 at = lensCentre() + ratio * offset;
    if (u_fillBorders == 1) at = 1.0 - abs(mod(at, 2.0) - 1.0);
    fragColor = texture(u_inputTexture, at);
}
