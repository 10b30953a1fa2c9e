// The vertex stage of a pass that draws the mesh of a FaceMeshFitter. What follows this file is the fragment stage.
#pragma vertex
uniform mat4 uMVPMatrix;
flat out float faceUnit;

void main() {
    // The matrix scales by two over each side.
    faceUnit = 0.5 * normal.x * max(uMVPMatrix[0][0], -uMVPMatrix[1][1]);
    uv = texCoord.xy;
    place(uMVPMatrix * vec4(position, 1.0));
}

#pragma fragment
flat in float faceUnit;
