#include "core/shaders/lib/edge_aware_base.glsl"

// Reading the two images of the structure statistics.
//
// S is small. Red and green hold the line from luma to edge-aware base that fits each neighbourhood, so that edges
// stay sharp at any size, and blue holds the base itself. It describes the player's input: give it that picture's luma
// where an earlier package may have changed the brightness.
Layers structureLayers(sampler2D s, vec2 at, float grey) {
    return layersOf(s, at, grey);
}

float structureBase(sampler2D s, vec2 at) {
    return texture(s, at).b;
}

// H is one row over luma from 0 to 1. The first value is how common a luma is, 1 being average, and the second the
// share of the picture that is no brighter.
vec2 lumaStatistics(sampler2D h, int width, float grey) {
    return texture(h, vec2((grey * float(width - 1) + 0.5) / max(float(width), 1.0), 0.5)).rg;
}
