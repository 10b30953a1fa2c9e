#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

const vec3 champagne = vec3(1.0, 0.86, 0.68);

void main() {
    float middleOfLid = blob(vec2(uv.x, aboveLid()), vec2(0.42, 0.14), vec2(0.3, 0.14), 0.0);
    float innerCorner = blob(uv, vec2(-0.05, 0.0), vec2(0.16, 0.16), 0.0);
    float shimmer = (middleOfLid + 0.7 * innerCorner) * offEyeball();
    fragColor = vec4(0.55 * amount * shimmer * champagne * sheenOn(pixelOf(_MainTex).rgb), 0.0);
}
