#include "skin/shaders/lib/face_mask_stage.glsl"
#include "skin/shaders/lib/face_skin.glsl"

// The eyes, the pouches under them and the folds beside the nose.
void main() {
    vec2 at = faceUnits(uv);
    fragColor = vec4(eyeZone(at), vec2(pouchZone(at), foldZone(at)) * faceOval(at) * uncovered(), 1.0);
}
