// How much a colour weighs in a bokeh: highlights far more than the rest, so that a small light fills the kernel's
// shape instead of fading into its surroundings.
#include "core/shaders/lib/colour.glsl"

uniform float u_lightIns;
uniform float amount;
uniform float powIns;
uniform float mulIns;
/// Whether powIns is other than 1: a power in every tap is dear.
constant(0, 1) int u_curvedHighlights;

const float highlightGain = 24.0;

float highlightWeight(vec3 colour) {
    float threshold = 1.0 - clamp(amount, 0.01, 1.0);
    float highlight = clamp((luma(colour) - threshold) / (1.0 - threshold), 0.0, 1.0);
    if (u_curvedHighlights == 1) highlight = pow(highlight, max(powIns, 0.01));
    return 1.0 + u_lightIns * mulIns / 100.0 * highlightGain * highlight;
}

/// For shrinking the picture before the kernel. A light weighs so much more than its surroundings there that it keeps
/// its brightness, and the kernel still sees it as a light.
float softenedWeight(vec3 colour) {
    float weight = highlightWeight(colour);
    return weight * weight;
}
