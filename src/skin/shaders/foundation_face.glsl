// Red is the skin of a face, and green all of it.
#include "skin/shaders/lib/fitted_face_stage.glsl"
#include "core/shaders/lib/face_regions.glsl"

void main() {
    vec2 at = faceUnits(uv);
    fragColor = vec4(skinRegion(at), faceOval(at), 0.0, 1.0);
}
