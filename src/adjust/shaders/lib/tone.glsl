#include "core/shaders/lib/colour.glsl"

// The tone and colour adjustments of the panel and of the local edits. An amount of 0 changes nothing, and two-sided
// ones run from -1 to 1. Every curve is monotonic over that range, and all but exposure are cheap enough to run per
// pixel.

// Gained light rolls off above a knee and reaches white where it did before, instead of clipping.
vec3 exposed(vec3 colour, float stops) {
    const float knee = 0.5;
    float gain = exp2(clamp(stops, -10.0, 10.0));
    vec3 light = toLinear(colour) * gain;
    vec3 above = max(light - knee, 0.0) / (1.0 - knee);
    float squeeze = 1.0 - (1.0 - knee) / (max(gain, 1.0) - knee);
    return fromLinear(min(light, knee) + (1.0 - knee) * above / (1.0 + above * squeeze));
}

// A curve that lifts each channel on its own lifts the weaker ones of a saturated colour more, and so turns it towards
// yellow, cyan or magenta. This keeps the curve's brightest and darkest channel, and so its lightness and how it pales
// on the way to white, and puts the one between back where it was between them: the hue stays.
vec3 withHueOf(vec3 colour, vec3 curved) {
    float span = max(brightest(colour) - darkest(colour), 1e-6);
    return darkest(curved) + (brightest(curved) - darkest(curved)) * (colour - darkest(colour)) / span;
}

vec3 adjustExposure(vec3 colour, float amount) {
    vec3 curved = exposed(colour, 1.5 * amount);
    return amount > 0.0 ? withHueOf(colour, curved) : curved;
}

// Moves the middle tones and leaves black and white where they are.
vec3 adjustBrightness(vec3 colour, float amount) {
    float gain = amount < 0.0 ? 1.0 / (1.0 - amount) : 1.0 + amount;
    return colour * gain / (1.0 + (gain - 1.0) * colour);
}

// Likewise, with the hue of each colour kept while it brightens.
vec3 brightenWithHue(vec3 colour, float amount) {
    vec3 curved = adjustBrightness(colour, amount);
    return amount > 0.0 ? withHueOf(colour, curved) : curved;
}

vec3 adjustContrast(vec3 colour, float amount) {
    vec3 steeper = colour * colour * (3.0 - 2.0 * colour);
    return colour + 0.8 * max(amount, 0.0) * (steeper - colour) + 0.4 * min(amount, 0.0) * (colour - 0.47);
}

// A gain that fades out on the way from black to the middle tones.
float liftDarks(float grey, float stops) {
    float darkness = (1.0 - grey) * (1.0 - grey);
    return grey * exp2(stops * darkness * darkness);
}

float shadowsAndHighlights(float grey, float shadows, float highlights) {
    return 1.0 - liftDarks(1.0 - liftDarks(grey, 1.7 * shadows), -1.5 * highlights);
}

// More or less light on what is lit already, so that shadows keep their depth and colours their richness.
float lightSensation(float grey, float amount) {
    return grey + 0.9 * amount * grey * sqrt(max(grey, 0.0)) * (1.0 - grey);
}

// Above 0, temperature is warmer and tone more magenta. The gains keep the luma of a grey.
vec3 adjustWhiteBalance(vec3 colour, float temperature, float tone) {
    vec3 gains = 1.0 + temperature * vec3(0.13, -0.025, -0.212) + tone * vec3(0.075, -0.055, 0.087);
    // Half of a gain fades out towards white, so that highlights take the cast without clipping into it.
    return clamp(colour * mix(gains, vec3(1.0), 0.5 * colour * colour), 0.0, 1.0);
}

vec3 adjustSaturation(vec3 colour, float amount) {
    return clamp(mix(vec3(luma(colour)), colour, 1.0 + min(amount, 0.8 * amount)), 0.0, 1.0);
}

// Saturation for muted colours first, with skin partly spared.
vec3 adjustVibrance(vec3 colour, float amount) {
    float muted = (darkest(colour) + 0.02) / (brightest(colour) + 0.02);
    float orange = clamp(8.0 * min(colour.r - colour.g, colour.g - colour.b + 0.04), 0.0, 1.0);
    float share = amount > 0.0 ? 1.6 * muted * (1.0 - 0.55 * orange) : 0.35 + 0.5 * muted;
    return adjustSaturation(colour, amount * share);
}

// An old print: lifted blacks, slightly dull whites and colours.
vec3 faded(vec3 colour, float amount) {
    vec3 dark = 1.0 - colour;
    return adjustSaturation(colour + amount * (0.22 * dark * dark - 0.04 * colour), -0.15 * amount);
}

// The amounts of all the adjustments above, each from -1 to 1 but fade, which is from 0 to 1.
struct ToneAmounts {
    float exposure;
    float temperature;
    float tone;
    float shadow;
    float highlight;
    float lightSensation;
    float brightness;
    float contrast;
    float vibrance;
    float saturation;
    float fade;
};

float limitedAmount(float amount) {
    return clamp(amount, -1.2, 1.2);
}

// All of them in the panel's order: light first, then colour. Amounts a little beyond the range still look right.
vec3 toned(vec3 colour, ToneAmounts amounts) {
    colour = adjustExposure(colour, limitedAmount(amounts.exposure));
    colour = adjustWhiteBalance(colour, limitedAmount(amounts.temperature), limitedAmount(amounts.tone));
    float grey = shadowsAndHighlights(luma(colour), limitedAmount(amounts.shadow), limitedAmount(amounts.highlight));
    colour = withLuma(colour, lightSensation(grey, limitedAmount(amounts.lightSensation)));
    colour = brightenWithHue(colour, limitedAmount(amounts.brightness));
    colour = adjustContrast(colour, limitedAmount(amounts.contrast));
    colour = adjustVibrance(colour, limitedAmount(amounts.vibrance));
    colour = adjustSaturation(colour, max(limitedAmount(amounts.saturation), -1.0));
    return faded(colour, limitedAmount(amounts.fade));
}
