// Finds the depth to keep sharp, into a single pixel: that of the faces, else that of the subject, else that of the
// nearest thing that is large enough to show on a coarse grid.
uniform sampler2D u_inputTexture;
uniform float hasmatting;

const float cells = 16.0;
const float enough = 0.01;

void main() {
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
