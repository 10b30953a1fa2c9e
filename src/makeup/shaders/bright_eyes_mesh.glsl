#pragma vertex
#include "core/shaders/lib/face_mesh.glsl"

uniform vec2 inputTextureSize;

void main() {
    placeFaceVertex(inputTextureSize);
}

#pragma fragment
#include "makeup/shaders/lib/bright_eye.glsl"

void main() {
    fragColor = brightEye(faceUnits(uv));
}
