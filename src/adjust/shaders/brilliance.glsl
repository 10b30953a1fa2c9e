// Opens dark areas and calms bright ones by moving their base only, so that the detail in them gains contrast.
#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/edge_aware_base.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float ins;
uniform sampler2D fit;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float amount = clamp(ins, -1.0, 1.5);
    float grey = luma(pixel.rgb);
    Layers layers = layersOf(fit, uv, grey);
    float base = clamp(layers.base, 0.0, 1.0);

    // Gains on the distance from black and from white, which therefore both stay.
    float darkness = (1.0 - base) * (1.0 - base);
    float lifted = grey + amount * 1.15 * darkness * (1.0 - base) * grey * (1.0 - grey);
    lifted -= amount * 0.6 * base * base * base * grey * (1.0 - grey);
    lifted += structureChange(grey, layers.detail, 0.2 * amount);

    vec3 colour = withLuma(pixel.rgb, lifted);
    fragColor = vec4(dithered(mix(vec3(lifted), colour, 1.0 + 0.1 * amount), gl_FragCoord.xy), pixel.a);
}
