// The vertex stage of a pass that FaceMaskMesh drives. What follows this file is the fragment stage.
#pragma vertex
#include "core/shaders/lib/face_mesh.glsl"

uniform vec2 inputTextureSize;
flat out float faceUnit;
flat out float mouthOpen;

void main() {
    faceUnit = normal.x / min(inputTextureSize.x, inputTextureSize.y);
    mouthOpen = texCoord.z;
    placeFaceVertex(inputTextureSize);
}

#pragma fragment
flat in float faceUnit;
flat in float mouthOpen;
