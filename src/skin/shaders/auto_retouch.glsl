#pragma neutral
#include "skin/shaders/lib/face_area_stage.glsl"
#include "core/shaders/lib/face_regions.glsl"
#include "skin/shaders/lib/retouch.glsl"
#include "skin/shaders/lib/skin_guide.glsl"

// 0 is everything; 1 the skin and 2 the features, each adding its share to the picture so far.
constant(0, 2) int stage;
strength float smoothIntensity;
strength float matteSkinIntensity;
strength float skinTextureIntensity;
strength float eyeDetailIntensity;
strength float removePouchIntensity;
strength float removeNasolabialFoldsIntensity;
strength float brightenTeethIntensity;
uniform int useMask;
uniform sampler2D original, guide, smoothed, tone, poreTile;
uniform sampler2D shineMask, poreMask, eyeMask, teethMask;

vec4 here(sampler2D layer) {
    return textureLod(layer, pictureUv(), 0.0);
}

vec3 surfaceChange(Skin skin) {
    vec3 change = vec3(0.0);
    if (matteSkinIntensityOn) change += matteSkin(skin, bounded(matteSkinIntensity) * here(shineMask).r);
    if (skinTextureIntensityOn) {
        float amount = bounded(skinTextureIntensity) * here(poreMask).r;
        change += textureSkin(skin, poreTile, faceUnits(uv), faceUnitPixels(here(guide)), amount);
    }
    return change;
}

vec3 featureChange(Skin skin) {
    vec3 change = vec3(0.0);
    vec3 zones = here(eyeMask).rgb;
    if (eyeDetailIntensityOn) change += brightenEyes(skin, bounded(eyeDetailIntensity) * zones.r);
    if (removePouchIntensityOn || removeNasolabialFoldsIntensityOn) {
        float pouch = bounded(removePouchIntensity) * zones.g;
        change += liftShadows(skin, max(pouch, bounded(removeNasolabialFoldsIntensity) * zones.b));
    }
    // The mask knows of each face whether its mouth is open.
    if (brightenTeethIntensityOn) {
        change += whitenTeeth(skin.pixel, bounded(brightenTeethIntensity) * here(teethMask).r);
    }
    return change;
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    Skin skin = skinFrom(stage == 2 ? pixelOf(original).rgb : pixel.rgb, here(smoothed), here(tone));
    vec3 smoothing = smoothIntensityOn ? smoothSkin(skin, bounded(smoothIntensity) * here(guide).r) : vec3(0.0);

    // Clamped between the stages as a target would, so that both pipelines give the same picture.
    if (stage != 2) pixel.rgb = clamp(pixel.rgb + float(useMask) * (smoothing + surfaceChange(skin)), 0.0, 1.0);
    if (stage != 1) pixel.rgb += float(useMask) * featureChange(skin);
    fragColor = pixel;
}
