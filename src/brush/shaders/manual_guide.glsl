// The finger says where the skin is, so this guide needs no faces, and the layers that it steers stay as they are while
// the user paints. Colour keeps hair and backdrop out of the blurs, but never so far that they would not work there.
#include "core/shaders/lib/colour.glsl"
#include "skin/shaders/lib/skin_guide.glsl"
#include "brush/shaders/lib/assumed_face.glsl"

void main() {
    vec3 colour = texture(_MainTex, uv).rgb;
    float skin = skinLikeness(colour) * smoothstep(0.08, 0.25, luma(colour));
    fragColor = skinGuide(0.3 + 0.7 * skin, assumedFaceUnit, 0.05 + 0.95 * skin);
}
