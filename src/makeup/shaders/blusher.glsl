#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/dabs.glsl"

void main() {
    // A powder filters the light that the skin sends back, so pores and shading stay as they are.
    vec3 filtered = tint / max(brightest(tint), 0.5);
    fragColor = vec4(mix(vec3(1.0), filtered, 0.25 * amount * dabbed(pixelOf(_MainTex).rgb)), 1.0);
}
