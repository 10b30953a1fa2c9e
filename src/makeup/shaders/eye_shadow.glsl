#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

const vec3 rose = vec3(0.88, 0.7, 0.68);
const vec3 plum = vec3(0.66, 0.52, 0.54);

void main() {
    // A wash over the whole lid, deepened near the lashes of the outer corner.
    float wash = socket();
    float depth = wash * wash * smoothstep(0.3, 0.95, uv.x);
    fragColor = vec4(mix(vec3(1.0), mix(rose, plum, depth), amount * wash), 1.0);
}
