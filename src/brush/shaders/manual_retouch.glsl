// The portrait retouches, with the painted mask in the place of the face's.
#pragma neutral
#include "brush/shaders/lib/assumed_face.glsl"
#include "brush/shaders/lib/highlight.glsl"
#include "skin/shaders/lib/retouch.glsl"

// 0 is everything. The others add their share to the picture so far: 1 smoothing and matte, 2 eyes and shadows, and 3
// texture, teeth and the highlight.
constant(0, 3) int stage;
strength float smoothBlurAlphaCoef;
strength float matteSkinRatioCoef;
strength float skinTextureIntensity;
strength float removePouchIntensity;
strength float removeNasolabialFoldsIntensity;
strength float eyeDetailIntensity;
strength float whitenTeethIntensity;
strength float colorA;
uniform float colorR, colorG, colorB;
// How far a crease is filled, and how much texture lifted skin is given back.
uniform float wrinkleRatioCoef, wrinkleSkinTextureIntensity, blackEyeSkinTextureIntensity;
uniform sampler2D original, smoothed, tone, poreTile, brushTexture;
// Pale skin can have the very colour of teeth, so teeth are whitened only where the skin mask, which leaves out the
// mouth, does not say skin: the brush can hardly help reaching the skin beside them. Shadows are lifted only on skin.
uniform sampler2D skinMask;

const bool liftsShadows = removePouchIntensityOn || removeNasolabialFoldsIntensityOn;

vec3 shadowChange(Skin skin, float mask) {
    float amount = max(bounded(removePouchIntensity), bounded(removeNasolabialFoldsIntensity));
    vec3 change = liftShadows(skin, amount * mask);
    // That spares a deep crease, which could be a hair or a frame. Under the finger it is the fold.
    vec3 lacking = 0.96 * skin.tone - skin.pixel - change;
    return change + clamp(wrinkleRatioCoef, 0.0, 1.0) * mask * smoothstep(0.0, 0.08, luma(lacking)) * lacking;
}

// Lifted skin gets its share of texture where it was lifted.
vec3 textureChange(Skin skin, float mask, float onSkin) {
    float unitPixels = assumedFaceUnit * min(targetSize.x, targetSize.y);
    float lifted = max(wrinkleSkinTextureIntensity, blackEyeSkinTextureIntensity) * onSkin;
    float amount = bounded(skinTextureIntensity + lifted);
    return textureSkin(skin, poreTile, gl_FragCoord.xy / unitPixels, unitPixels, amount * mask);
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float mask = texture(brushTexture, uv).a;
    float onSkin = texture(skinMask, uv).r;
    Skin skin = skinFrom(stage > 1 ? pixelOf(original).rgb : pixel.rgb, texture(smoothed, uv), texture(tone, uv));
    vec3 smoothing = smoothBlurAlphaCoefOn ? smoothSkin(skin, bounded(smoothBlurAlphaCoef) * mask) : vec3(0.0);

    vec3 colour = pixel.rgb;
    if (stage == 0 || stage == 1) {
        colour += smoothing;
        if (matteSkinRatioCoefOn) colour += matteSkin(skin, bounded(matteSkinRatioCoef) * mask);
    }
    if (stage == 0 || stage == 2) {
        if (eyeDetailIntensityOn) colour += brightenEyes(skin, bounded(eyeDetailIntensity) * mask);
        // Lifted hair, brows or clothes would look hazy.
        if (liftsShadows) colour += shadowChange(skin, mask * onSkin);
    }
    if (stage == 0 || stage == 3) {
        if (skinTextureIntensityOn || liftsShadows) colour += textureChange(skin, mask, onSkin);
        if (whitenTeethIntensityOn) {
            colour += whitenTeeth(skin.pixel, bounded(whitenTeethIntensity) * mask * (1.0 - onSkin));
        }
        if (colorAOn) colour = highlighted(colour, vec4(colorR, colorG, colorB, colorA), mask);
    }
    fragColor = vec4(colour, pixel.a);
}
