// The 28 blend modes, numbered as in core/blend_modes.h. Those that W3C "Compositing and Blending Level 1" defines
// follow it. Pass the mode as a `constant(0, 27) int`, so that only its own formula is compiled.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"

const int blendNormal = 0, blendAdd = 1, blendMultiply = 2, blendDifference = 3, blendOverlay = 4, blendDarken = 5,
          blendLighten = 6, blendSoftLight = 7, blendHardLight = 8, blendHue = 9, blendSaturation = 10,
          blendColor = 11, blendScreen = 12, blendColorBurn = 13, blendLinearBurn = 14, blendColorDodge = 15,
          blendLinearDodge = 16, blendVividLight = 17, blendLinearLight = 18, blendPinLight = 19, blendHardMix = 20,
          blendExclusion = 21, blendSubtract = 22, blendDivide = 23, blendLuminosity = 24, blendLighterColor = 25,
          blendDarkerColor = 26, blendDissolve = 27;

// At most 1. Nothing divided by nothing is 0, and anything else divided by nothing is 1.
vec3 limitedQuotient(vec3 above, vec3 below) {
    return min(step(1e-6, above) * above / max(below, 1e-6), 1.0);
}

vec3 screened(vec3 base, vec3 top) {
    return base + top - base * top;
}

vec3 dodged(vec3 base, vec3 top) {
    return limitedQuotient(base, 1.0 - top);
}

vec3 burnt(vec3 base, vec3 top) {
    return 1.0 - limitedQuotient(1.0 - base, top);
}

// The "light" modes darken where the top is below the middle, and lighten where it is above.
vec3 byHalves(vec3 top, vec3 darkened, vec3 lightened) {
    return mix(darkened, lightened, greaterThan(top, vec3(0.5)));
}

vec3 hardLit(vec3 base, vec3 top) {
    return byHalves(top, 2.0 * base * top, screened(base, 2.0 * top - 1.0));
}

vec3 softLit(vec3 base, vec3 top) {
    vec3 lifted = mix(((16.0 * base - 12.0) * base + 4.0) * base, sqrt(base), greaterThan(base, vec3(0.25)));
    return base + (2.0 * top - 1.0) * byHalves(top, base * (1.0 - base), lifted - base);
}

float luminosityOf(vec3 colour) {
    return dot(colour, vec3(0.3, 0.59, 0.11));
}

vec3 withLuminosityOf(vec3 colour, vec3 model) {
    float grey = luminosityOf(model);
    vec3 chroma = colour - luminosityOf(colour);
    vec2 room = vec2(grey, 1.0 - grey) / max(vec2(-darkest(chroma), brightest(chroma)), 1e-6);
    return grey + chroma * min(min(room.x, room.y), 1.0);
}

vec3 withSaturationOf(vec3 colour, vec3 model) {
    return limitedQuotient(colour - darkest(colour), vec3(brightest(colour) - darkest(colour))) *
           (brightest(model) - darkest(model));
}

// What an opaque top makes of an opaque base. Dissolve acts on alpha alone, so here it is the same as normal.
vec3 blended(int mode, vec3 base, vec3 top) {
    vec3 doubled = 2.0 * top;
    switch (mode) {
        case blendAdd:
        case blendLinearDodge: return min(base + top, 1.0);
        case blendMultiply: return base * top;
        case blendDifference: return abs(base - top);
        case blendOverlay: return hardLit(top, base);
        case blendDarken: return min(base, top);
        case blendLighten: return max(base, top);
        case blendSoftLight: return softLit(base, top);
        case blendHardLight: return hardLit(base, top);
        case blendHue: return withLuminosityOf(withSaturationOf(top, base), base);
        case blendSaturation: return withLuminosityOf(withSaturationOf(base, top), base);
        case blendColor: return withLuminosityOf(top, base);
        case blendScreen: return screened(base, top);
        case blendColorBurn: return burnt(base, top);
        case blendLinearBurn: return max(base + top - 1.0, 0.0);
        case blendColorDodge: return dodged(base, top);
        case blendVividLight: return byHalves(top, burnt(base, doubled), dodged(base, doubled - 1.0));
        case blendLinearLight: return clamp(base + doubled - 1.0, 0.0, 1.0);
        case blendPinLight: return byHalves(top, min(base, doubled), max(base, doubled - 1.0));
        case blendHardMix: return step(1.0 - 1e-4, base + top);
        case blendExclusion: return base + top - base * doubled;
        case blendSubtract: return max(base - top, 0.0);
        case blendDivide: return limitedQuotient(base, top);
        case blendLuminosity: return withLuminosityOf(base, top);
        case blendLighterColor: return luminosityOf(top) > luminosityOf(base) ? top : base;
        case blendDarkerColor: return luminosityOf(top) < luminosityOf(base) ? top : base;
        default: return top;
    }
}

// All or nothing, for that share of the pixels.
float dissolved(float alpha, vec2 pixel) {
    return hashOf(uvec3(pixel, 0.0)).x < alpha ? 1.0 : 0.0;
}

// The top laid over the base, both and the result with straight alpha. `pixel` is gl_FragCoord.xy.
vec4 composited(int mode, vec4 base, vec4 top, vec2 pixel) {
    if (mode == blendDissolve) top.a = dissolved(top.a, pixel);
    vec3 colour = mix(top.rgb, blended(mode, base.rgb, top.rgb), base.a);
    float alpha = top.a + base.a * (1.0 - top.a);
    return vec4(mix(base.rgb, colour, top.a / max(alpha, 1e-6)), alpha);
}
