// What each of four slots selects: its reach, and for a point only what looks like the colour at the point.
#include "core/shaders/lib/colour.glsl"
#pragma neutral

constant(0, 1) int group;
strength float activeVector[8];  // The slots that have an adjustment; the reach of the others is 0.
uniform float selectVector[8];
uniform float ptXVector[8];
uniform float ptYVector[8];
strength sampler2D reach;
uniform sampler2D picture;  // Reduced to the size of this pass.

// The colour at the point is that of a small neighbourhood, so that noise or a single twig does not decide it.
const float sampleReach = 0.006;

vec3 colourAround(vec2 point) {
    vec2 step = sampleReach * min(targetSize.x, targetSize.y) / targetSize;
    return 0.2 * (texture(picture, point).rgb + texture(picture, point + vec2(step.x, 0.0)).rgb +
                  texture(picture, point - vec2(step.x, 0.0)).rgb + texture(picture, point + vec2(0.0, step.y)).rgb +
                  texture(picture, point - vec2(0.0, step.y)).rgb);
}

// 1 for the same colour, fading to 0 for a clearly different one. Hue and colourfulness count for more than light,
// so that a sky in sun and in shade stays one thing.
float likeness(vec3 colour, vec3 reference) {
    vec3 difference = colour - reference;
    float light = luma(difference);
    vec3 chroma = difference - light;
    float distance = sqrt(0.4 * light * light + 1.6 * dot(chroma, chroma));
    return 1.0 - smoothstep(0.04, 0.2, distance);
}

float selectionOf(int slot, float reached, vec3 here) {
    vec2 point = vec2(ptXVector[slot], 1.0 - ptYVector[slot]);
    return selectVector[slot] == 1.0 ? reached * likeness(here, colourAround(point)) : reached;
}

void main() {
    vec4 reached = pixelOf(reach);
    vec3 here = pixelOf(picture).rgb;
    int first = 4 * group;
    fragColor = vec4(selectionOf(first, reached.x, here), selectionOf(first + 1, reached.y, here),
                     selectionOf(first + 2, reached.z, here), selectionOf(first + 3, reached.w, here));
}
