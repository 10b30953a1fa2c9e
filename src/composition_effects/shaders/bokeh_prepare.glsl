// Lays what tells where to focus beside the depth: red the depth, 0 near, green the faces, blue the subject.
uniform sampler2D depthTex;
uniform sampler2D u_subjectMask;
uniform float hasResult;
uniform float is_more_than_one_people;
uniform float resultCenterX;
uniform float resultCenterY;
uniform float resultCenterX2;
uniform float resultCenterY2;
uniform float u_peopleSize;

float faceNear(vec2 centre) {
    vec2 offset = (uv - centre) * targetSize / max(targetSize.x, targetSize.y);
    float spread = max(0.35 * u_peopleSize, 0.06);
    return exp(-dot(offset, offset) / (2.0 * spread * spread));
}

void main() {
    float face = 0.0;
    if (hasResult > 0.5) face = faceNear(vec2(resultCenterX, resultCenterY));
    if (hasResult > 0.5 && is_more_than_one_people > 0.5) {
        face = max(face, faceNear(vec2(resultCenterX2, resultCenterY2)));
    }
    fragColor = vec4(texture(depthTex, uv).r, face, texture(u_subjectMask, uv).r, 1.0);
}
