// White on the eyes, brows and mouth, which a fill of skin must not draw from.

uniform vec2 uInputTextureSize;

#pragma vertex
#include "core/shaders/lib/face_mesh.glsl"

void main() {
    placeFaceVertex(uInputTextureSize);
}

#pragma fragment
#include "core/shaders/lib/face_regions.glsl"

void main() {
    vec2 at = faceUnits(uv);
    fragColor = vec4(within(min(min(eyeDistance(at) - 0.03, browDistance(at)), mouthDistance(at)), 0.02));
}
