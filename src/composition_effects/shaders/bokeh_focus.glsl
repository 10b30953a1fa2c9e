// Finds the depth to keep sharp, into a single pixel: that of the faces, else that of the subject, else that of the
// nearest thing that is large enough to show on a coarse grid. A measured depth is taken as the median over the middle
// of the subject's box, which neither the background around a face nor a stray hole in the depth can move.
uniform sampler2D u_inputTexture;
uniform float hasmatting;
uniform int u_inBox;
/// x, y, width and height, as fractions of the picture.
uniform vec4 u_box;

const float cells = 16.0;
const float enough = 0.01;

const int side = 5;
const float middle = 0.5;

float medianInBox() {
    float depths[side * side];
    for (int i = 0; i < side * side; ++i) {
        vec2 share = (vec2(i % side, i / side) + 0.5) / float(side);
        vec2 at = u_box.xy + u_box.zw * (0.5 + middle * (share - 0.5));
        float depth = texture(u_inputTexture, clamp(at, 0.0, 1.0)).r;
        int j = i;
        for (; j > 0 && depths[j - 1] > depth; --j) depths[j] = depths[j - 1];
        depths[j] = depth;
    }
    return depths[side * side / 2];
}

void main() {
    if (u_inBox == 1) {
        fragColor = vec4(vec3(medianInBox()), 1.0);
        return;
    }
    vec2 byFace = vec2(0.0);
    vec2 bySubject = vec2(0.0);
    vec2 byNearness = vec2(0.0);
    for (float y = 0.5; y < cells; ++y) {
        for (float x = 0.5; x < cells; ++x) {
            vec4 cell = texture(u_inputTexture, vec2(x, y) / cells);
            float nearness = pow(1.0 - cell.r, 8.0);
            byFace += cell.g * vec2(cell.r, 1.0);
            bySubject += cell.b * vec2(cell.r, 1.0);
            byNearness += nearness * vec2(cell.r, 1.0);
        }
    }
    float focus = byNearness.x / max(byNearness.y, 1e-6);
    if (hasmatting > 0.5 && bySubject.y > enough) focus = bySubject.x / bySubject.y;
    if (byFace.y > enough) focus = byFace.x / byFace.y;
    fragColor = vec4(vec3(focus), 1.0);
}
