#include "adjust/shaders/lib/shape_mask.glsl"

// The right half of a five-pointed star that fills the square from -1 to 1, from the top down.
const vec2 outline[6] = vec2[](vec2(0.0, 1.0), vec2(0.278, 0.297), vec2(1.0, 0.236), vec2(0.45, -0.259),
                               vec2(0.618, -1.0), vec2(0.0, -0.603));

float shapeDistance(vec2 at, vec2 extent) {
    at.x = abs(at.x);
    float away = 1e9;
    bool inside = false;
    for (int i = 0; i < 5; ++i) {
        away = min(away, segmentDistance(at, outline[i] * extent, outline[i + 1] * extent));
        inside = inside != crosses(at, outline[i] * extent, outline[i + 1] * extent);
    }
    return inside ? -away : away;
}
