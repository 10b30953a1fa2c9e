// Coloured light that sweeps across the picture, and comes round again after one period.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"

uniform float elapsedTime;

const float periodSeconds = 3.0;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float phase = 6.2831853 * (fract(elapsedTime / periodSeconds) + 0.28 * uv.x - 0.2 * uv.y);
    // Two colours of no luma, a quarter turn apart.
    vec3 tint = cos(phase) * vec3(0.2, -0.07, -0.164) + sin(phase) * vec3(0.07, -0.075, 0.203);
    float grey = luma(pixel.rgb);
    vec3 colour = pixel.rgb + tint * (0.12 + 2.8 * grey * (1.0 - grey));
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
