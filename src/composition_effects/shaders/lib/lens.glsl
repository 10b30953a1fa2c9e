// The radial model of Brown, "Decentering Distortion of Lenses", 1966: the barrel shows at the radius r what lay at
// r (1 + k2 r^2 + k1 r^4), with r in shorter sides of the picture.

uniform vec2 u_center;
uniform float u_fovXScale;
uniform float u_fovYScale;
constant(0, 1) int u_fillBorders;

vec2 lensCentre() {
    return clamp(u_center, 0.0, 1.0);
}

// The model's two terms at an offset from the centre.
vec2 lensTerms(vec2 offset, float k1, float k2) {
    vec2 scaled = offset * vec2(u_fovXScale, u_fovYScale);
    float square = dot(scaled, scaled);
    return min(vec2(k2, k1 * square) * square, 1e12);
}

// How far a barrel is enlarged so that its furthest corner stays in place, and with it no border comes into view.
float barrelZoom(float k1, float k2) {
    vec2 terms = lensTerms(max(lensCentre(), 1.0 - lensCentre()), k1, k2);
    return u_fillBorders == 1 ? 1.0 : 1.0 + terms.x + terms.y;
}
