// The retouches of skin, eyes and teeth. Each gives what to add to the pixel, so that they combine in any order and
// over any number of passes. An amount is a strength from 0 to 1 times a mask.
//
// They work by frequency separation: a pixel is its skin's broad tone, plus the face's shape, plus blotches and lines,
// plus pores. A retouch changes one of these and leaves the pores, which is what keeps skin looking like skin.
#include "core/shaders/lib/colour.glsl"

struct Skin {
    vec3 pixel;
    vec3 poreless;
    vec3 even;  // Without blotches and lines either.
    vec3 tone;
    float pores;
};

// The layers are those of addSmoothedSkin() and addSkinTone(), sampled at the pixel.
Skin skinFrom(vec3 pixel, vec4 smoothed, vec4 tone) {
    float pores = luma(pixel) - smoothed.a;
    return Skin(pixel, pixel - pores, smoothed.rgb, tone.rgb / max(tone.a, 1e-4), pores);
}

// What a control's value is worth: nothing below 0, and not much more above 1.
float bounded(float control) {
    return clamp(control, 0.0, 1.5);
}

// 1 for a difference that skin can have within itself, and 0 for one that is an edge, a hair or a frame.
float withinSkin(vec3 difference, vec3 skin, float limit) {
    return 1.0 - smoothstep(0.3 * limit, limit, brightest(abs(difference)) / (luma(skin) + 0.15));
}

// Also moves `skin` along, so that the retouches after it do not remove the same line again.
vec3 smoothSkin(inout Skin skin, float amount) {
    amount = min(amount, 1.0) * withinSkin(skin.pixel - skin.even, skin.even, 0.6);
    vec3 change = 0.78 * amount * (skin.even - skin.poreless);
    skin.poreless += change;
    return change - 0.25 * amount * skin.pores;
}

// For pouches, folds and the shade around the mouth: shadows rise to the tone around them, and ridges sink a little.
vec3 liftShadows(Skin skin, float amount) {
    vec3 lacking = 1.02 * skin.tone - skin.poreless;
    float depth = luma(lacking) / (luma(skin.tone) + 0.15);
    // A deep fold keeps more of itself, or the face would lose its expression.
    float share = mix(0.3, 0.8, smoothstep(-0.03, 0.03, depth)) / (1.0 + 1.5 * abs(depth));
    return min(amount, 1.2) * (share * lacking - 0.2 * clamp(skin.pores, -0.05, 0.05));
}

vec3 matteSkin(Skin skin, float amount) {
    vec3 shine = skin.poreless - 0.97 * skin.tone;
    float shiny = smoothstep(0.0, 0.14, luma(shine) / (luma(skin.tone) + 0.15));
    return -amount * shiny * (0.45 * shine + 0.4 * max(skin.pores, 0.0));
}

// Strengthens the pores that are there, and adds some from addGrainTile() for skin that has lost them. `at` is in face
// units, of which one is `unitPixels` long.
vec3 textureSkin(Skin skin, sampler2D poreTile, vec2 at, float unitPixels, float amount) {
    const float poresPerUnit = 120.0;
    float grain = textureLod(poreTile, at * poresPerUnit / vec2(textureSize(poreTile, 0)), 0.0).r - 0.5;
    float added = 0.14 * grain * min(unitPixels / poresPerUnit, 1.0);
    return amount * (0.6 * clamp(skin.pores, -0.03, 0.03) + added * skin.even);
}

vec3 sharpenDetail(Skin skin, float amount) {
    return vec3(amount * clamp(skin.pores, -0.06, 0.06));
}

// Crisper lashes and irises, and lighter, less bloodshot whites.
vec3 brightenEyes(Skin skin, float amount) {
    float grey = luma(skin.pixel);
    float light = smoothstep(0.3, 0.85, grey / (luma(skin.tone) + 0.05));
    vec3 clearer = mix(-0.08, 0.5 * (1.0 - grey), light) * skin.pixel + 0.15 * light * (grey - skin.pixel);
    return 0.6 * amount * clearer + sharpenDetail(skin, amount);
}

// Spares gums, lips and the dark of the mouth.
vec3 whitenTeeth(vec3 pixel, float amount) {
    float grey = luma(pixel);
    float redness = (pixel.r - pixel.g) / (pixel.r + 0.05);
    float tooth = smoothstep(0.18, 0.45, grey) * (1.0 - smoothstep(0.17, 0.33, redness));
    return amount * tooth * (0.65 * (grey - pixel) + 0.42 * grey * (1.0 - grey));
}

// Lifts the middle tones and takes out a little yellow, without clipping.
vec3 whitenSkin(vec3 pixel, float amount) {
    return amount * vec3(0.36, 0.37, 0.43) * pixel * (1.0 - pixel);
}
