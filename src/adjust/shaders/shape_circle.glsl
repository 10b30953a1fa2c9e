#include "adjust/shaders/lib/shape_mask.glsl"

float shapeDistance(vec2 at, vec2 extent) {
    return ellipseDistance(at, extent);
}
