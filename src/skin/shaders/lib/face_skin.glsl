// For the fragment stage of a pass that draws a face mesh into a mask.
#include "skin/shaders/lib/skin_guide.glsl"
#include "skin/shaders/lib/skin_zones.glsl"

strength sampler2D skinMask;

// Keeps retouches off hair, hats and whatever else covers the face.
float uncovered() {
    return skinMaskOn ? smoothstep(0.1, 0.8, texture(skinMask, pictureUv()).r) : 1.0;
}

vec4 guideOfFace(vec2 at, float faceUnit) {
    float skin = skinRegion(at) * uncovered();
    float shaded = max(pouchZone(at), foldZone(at));
    return skinGuide(skin, faceUnit * step(faceDistance(at), 0.1), skin * (1.0 - 0.8 * shaded));
}
