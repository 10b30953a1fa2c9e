// The vertex stage of a pass that works on the picture only where a face mesh lies. What follows this file is the
// fragment stage.
#pragma vertex
#include "core/shaders/lib/face_mesh.glsl"

void main() {
    placeFaceVertex(targetSize);
}

#pragma fragment
