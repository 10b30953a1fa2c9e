// Colours are sRGB-encoded unless a name says linear.

// Rec. 601 weights on encoded values: the grey that a colour looks like.
float luma(vec3 colour) {
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

float brightest(vec3 colour) {
    return max(colour.r, max(colour.g, colour.b));
}

float darkest(vec3 colour) {
    return min(colour.r, min(colour.g, colour.b));
}

// IEC 61966-2-1.
vec3 toLinear(vec3 colour) {
    return mix(colour / 12.92, pow((max(colour, 0.0) + 0.055) / 1.055, vec3(2.4)), step(0.04045, colour));
}

vec3 fromLinear(vec3 light) {
    return mix(light * 12.92, 1.055 * pow(max(light, 1e-6), vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
}

// In degrees: red 0, green 120, blue 240.
float hueOf(vec3 colour) {
    float top = brightest(colour);
    vec3 across = (colour.gbr - colour.brg) / max(top - darkest(colour), 1e-6);
    float sextant = top == colour.r ? across.r : top == colour.g ? across.g + 2.0 : across.b + 4.0;
    return 60.0 * (sextant < 0.0 ? sextant + 6.0 : sextant);
}

// The pure colour of a hue in degrees.
vec3 colourOfHue(float hue) {
    return clamp(abs(fract(hue / 360.0 + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
}

// How much a colour looks like skin of any complexion, from 0 to 1: an orange hue that is neither grey nor vivid.
float skinLikeness(vec3 colour) {
    float hue = hueOf(colour);
    float saturation = 1.0 - darkest(colour) / max(brightest(colour), 1e-3);
    float fromOrange = abs((hue > 200.0 ? hue - 360.0 : hue) - 20.0);
    return (1.0 - smoothstep(14.0, 34.0, fromOrange)) * smoothstep(0.04, 0.18, saturation) *
           (1.0 - smoothstep(0.6, 0.85, saturation));
}

// Gives a colour another luma. Colourfulness follows part of the way, as it does under more or less light, but only
// as far as the gamut allows, so that no channel clips and turns the hue. It follows a lift much less than a fall:
// skin and wood that are lifted out of shade would otherwise turn orange.
vec3 withLuma(vec3 colour, float wanted) {
    float grey = luma(colour);
    wanted = clamp(wanted, 0.0, 1.0);
    vec3 chroma = colour - grey;
    float follows = wanted > grey ? 0.2 : 0.6;
    vec3 limits = vec3(mix(grey, wanted, follows), 1.0 - wanted, wanted) /
                  max(vec3(grey, brightest(chroma), -darkest(chroma)), 1e-4);
    return wanted + chroma * min(darkest(limits), 2.0);
}
