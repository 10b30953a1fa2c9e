#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

void main() {
    float line = blob(vec2(uv.x, acrossRoll()), vec2(0.55, 1.08), vec2(0.58, 0.5), 0.0);
    fragColor = vec4(mix(vec3(1.0), vec3(0.8, 0.73, 0.71), amount * line), 1.0);
}
