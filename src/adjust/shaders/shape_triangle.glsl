#include "adjust/shaders/lib/shape_mask.glsl"

float shapeDistance(vec2 at, vec2 extent) {
    at.x = abs(at.x);
    vec2 tip = vec2(0.0, extent.y);
    vec2 corner = vec2(extent.x, -extent.y);
    float away = min(segmentDistance(at, tip, corner), segmentDistance(at, corner, -tip));
    return crosses(at, tip, corner) ? -away : away;
}
