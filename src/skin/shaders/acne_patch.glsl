#include "skin/shaders/lib/aligned_patch_stage.glsl"
#include "skin/shaders/lib/face_patch.glsl"

uniform sampler2D ganTexture;
uniform float u_intensity;

void main() {
    // Any more would turn a dark spot into a light one.
    fragColor = patched(ganTexture, min(u_intensity, 1.0));
}
