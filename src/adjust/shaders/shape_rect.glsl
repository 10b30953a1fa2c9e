#include "adjust/shaders/lib/shape_mask.glsl"

uniform float u_circleRadius;

float shapeDistance(vec2 at, vec2 extent) {
    float radius = clamp(u_circleRadius, 0.0, min(extent.x, extent.y));
    vec2 beyond = abs(at) - extent + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}
