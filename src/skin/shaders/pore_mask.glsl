#include "skin/shaders/lib/face_mask_stage.glsl"
#include "skin/shaders/lib/face_skin.glsl"

void main() {
    fragColor = vec4(poreZone(faceUnits(uv)) * uncovered());
}
