#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

// A round light that keeps its brightness as it gets smaller than a pixel.
float spot(vec2 centre, float radius) {
    float edge = max(0.7 * pixelSize(), 0.1);
    return within(distance(uv, centre) - radius, edge) * min(1.5 * radius / edge, 1.0);
}

void main() {
    // A key light above and to the right, kept under the lid, and the crescent of a reflector below.
    float key = spot(vec2(0.34, clamp(heights.x + 0.36, -0.32, 0.0)), 0.16);
    float fill = spot(vec2(-0.4, 0.26), 0.07);
    float crescent = within(abs(length(uv) - 0.64) - 0.06, max(pixelSize(), 0.14)) * smoothstep(0.2, 0.62, uv.y);
    float light = max(max(0.92 * key, 0.4 * fill), 0.24 * crescent);
    fragColor = vec4(vec3(min(exposureOf(skin), 1.0)), amount * light * betweenLids(0.15));
}
