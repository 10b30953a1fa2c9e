#pragma neutral
#include "skin/shaders/lib/face_area_stage.glsl"
#include "skin/shaders/lib/retouch.glsl"
#include "skin/shaders/lib/skin_zones.glsl"

strength float smoothIntensity;
strength float removePouchIntensity;
strength float removeNasolabialFoldsIntensity;
strength float removePerioralIntensity;
uniform float fullSmoothing;  // The intensity of a slider at its end.
// These two make up for the smoothing, and so they grow with it.
uniform float sharpIntensity;
uniform float eyeDetailIntensity;
uniform sampler2D face_mask;  // The guide.
uniform sampler2D preImg;     // The smoothed layer.
uniform sampler2D blur2;      // The tone layer.

void main() {
    vec2 at = faceUnits(uv);
    // The mesh's margin may lie over another face.
    if (faceDistance(at) > 0.0) discard;

    vec4 pixel = pixelOf(_MainTex);
    float bare = texture(face_mask, pictureUv()).r;
    Skin skin = skinFrom(pixel.rgb, texture(preImg, pictureUv()), texture(blur2, pictureUv()));
    vec3 change = vec3(0.0);
    if (smoothIntensityOn) {
        float amount = bounded(smoothIntensity / fullSmoothing);
        float features = sharpIntensity * faceOval(at) * (1.0 - bare) + 0.5 * eyeDetailIntensity * eyeZone(at);
        change += sharpenDetail(skin, amount * features) + smoothSkin(skin, amount * bare);
    }
    if (removePouchIntensityOn || removeNasolabialFoldsIntensityOn || removePerioralIntensityOn) {
        vec3 zones = vec3(bounded(removePouchIntensity) * pouchZone(at),
                          bounded(removeNasolabialFoldsIntensity) * foldZone(at),
                          bounded(removePerioralIntensity) * perioralZone(at));
        change += liftShadows(skin, bare * brightest(zones));
    }
    fragColor = vec4(pixel.rgb + change, pixel.a);
}
