// The vertex stage of a pass that lays the full-screen quad on a face. What follows this file is the fragment stage.
#pragma vertex
uniform mat4 mvpMat;

void main() {
    uv = vec2(texCoord.x, 1.0 - texCoord.y);
    place(mvpMat * vec4(position, 1.0));
}

#pragma fragment
