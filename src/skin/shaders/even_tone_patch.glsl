#include "skin/shaders/lib/aligned_patch_stage.glsl"
#include "skin/shaders/lib/face_patch.glsl"

uniform sampler2D ganTexture;
uniform sampler2D faceMask;
uniform float smoothIntensity;

void main() {
    fragColor = patched(ganTexture, smoothIntensity * texture(faceMask, pictureUv()).r);
}
