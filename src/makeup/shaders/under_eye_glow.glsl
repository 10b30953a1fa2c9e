#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

void main() {
    float roll = blob(vec2(uv.x, acrossRoll()), vec2(0.48, 0.48), vec2(0.55, 0.48), 0.0);
    fragColor = vec4(0.6 * amount * roll * vec3(1.0, 0.92, 0.88) * sheenOn(pixelOf(_MainTex).rgb), 0.0);
}
