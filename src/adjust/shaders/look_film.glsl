// A colour negative: firm middle tones, soft ends, green-blue shadows and creamy highlights.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float u_intensity;

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    vec3 colour = adjustSaturation(adjustContrast(adjustBrightness(original, 0.1), 0.45), -0.14);
    float grey = luma(colour);
    colour += (1.0 - smoothstep(0.0, 0.6, grey)) * vec3(-0.025, 0.014, 0.012);
    colour += smoothstep(0.35, 1.0, grey) * vec3(0.0, -0.008, -0.045);
    fragColor = cubeEntry(original, mix(original, faded(colour, 0.25), clamp(u_intensity, -2.0, 2.0)));
}
