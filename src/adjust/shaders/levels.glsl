// Works from the two levels and not from the fitted coefficients, which are not quite neutral at 0.
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float u_white;
strength float u_black;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec3 light = pixel.rgb;
    vec3 dark = 1.0 - light;
    // Beyond this the curve would turn back on itself.
    vec2 level = clamp(vec2(u_white, u_black), -1.5, 1.5);
    vec3 colour = light + 0.22 * level.x * light * light * light + 0.18 * level.y * dark * dark * dark;
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
