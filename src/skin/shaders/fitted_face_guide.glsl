#include "skin/shaders/lib/fitted_face_stage.glsl"
#include "skin/shaders/lib/face_skin.glsl"

void main() {
    fragColor = guideOfFace(faceUnits(uv), faceUnit);
}
