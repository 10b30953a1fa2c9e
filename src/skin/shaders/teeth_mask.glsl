#include "skin/shaders/lib/face_mask_stage.glsl"
#include "core/shaders/lib/face_regions.glsl"

void main() {
    fragColor = vec4(mouthOpen * mouthOpeningRegion(faceUnits(uv)));
}
