#include "core/shaders/lib/colour.glsl"

// The mean colour around a place in the picture; `spread` is how far to look.
vec3 toneAt(vec2 at, vec2 spread) {
    vec2 across = vec2(-spread.y, spread.x);
    return 0.25 * (textureLod(_MainTex, at + spread, 0.0) + textureLod(_MainTex, at - spread, 0.0) +
                   textureLod(_MainTex, at + across, 0.0) + textureLod(_MainTex, at - across, 0.0)).rgb;
}

// A colour with its brightness taken out.
vec3 chromaticity(vec3 colour) {
    return (colour + 0.02) / (luma(colour) + 0.02);
}

// 1 for a pixel that looks like this face's skin in light or shade, and 0 for hair, a hat or a pair of glasses.
float onSkin(vec3 pixel, vec3 skin) {
    float light = (luma(pixel) + 0.02) / (luma(skin) + 0.02);
    return smoothstep(0.3, 0.7, light) * (1.0 - smoothstep(0.35, 0.7, distance(chromaticity(pixel), chromaticity(skin))));
}

// How much light falls on a face, 1 being a good exposure. Dark skin counts for little, so that it gets full colours.
float exposureOf(vec3 skin) {
    return min(0.25 + brightest(skin), 1.05);
}

// More of the colour's own pigment. The brightest channel stays, so nothing clips.
vec3 deepened(vec3 colour, float more) {
    return colour * pow(max(colour, 1e-3) / max(brightest(colour), 1e-3), vec3(more));
}

// What to add for a sheen: it grows with the light that is there, so it keeps the texture and never burns out.
vec3 sheenOn(vec3 pixel) {
    return mix(pixel, vec3(brightest(pixel)), 0.5) * (1.0 - pixel);
}
