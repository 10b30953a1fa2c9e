#include "adjust/shaders/lib/shape_mask.glsl"

// The right half, in the square from -1 to 1: a round lobe from the cleft to where its tangent runs to the tip.
const vec2 lobe = vec2(0.465, 0.45);
const vec2 lobeRadii = vec2(0.535, 0.55);
const vec2 cleft = vec2(0.0, 0.722);
const vec2 flank = vec2(0.8773, 0.0995);
const vec2 tip = vec2(0.0, -1.0);

bool leftOf(vec2 direction, vec2 at) {
    return direction.x * at.y > direction.y * at.x;
}

float shapeDistance(vec2 at, vec2 extent) {
    at.x = abs(at.x);
    vec2 fromLobe = at / extent - lobe;
    float toLobe = ellipseDistance(at - lobe * extent, lobeRadii * extent);
    float away = min(distance(at, cleft * extent), segmentDistance(at, flank * extent, tip * extent));
    bool facesArc = leftOf(flank - lobe, fromLobe) || !leftOf(cleft - lobe, fromLobe);
    if (facesArc) away = min(away, abs(toLobe));
    bool belowCleft = fromLobe.x < 0.0 && fromLobe.y < 0.0 && at.y > 0.0;
    bool inside = toLobe < 0.0 || belowCleft || crosses(at, flank * extent, tip * extent);
    return inside ? -away : away;
}
