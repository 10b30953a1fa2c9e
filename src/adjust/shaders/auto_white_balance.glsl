// Applies the white-balance gains, which are for linear light.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float u_intensity;
uniform vec3 u_gain;
uniform int u_skinAdjustType;  // 0 without a face, 1 with faces, 2 for a close portrait.

// The gains are measured on greys, and a correction that is right for them can leave a face pale. The nearer a face,
// the more of its warmth it keeps.
float skinKept(vec3 colour) {
    float share = u_skinAdjustType == 1 ? 0.25 : u_skinAdjustType == 2 ? 0.45 : 0.0;
    return share * skinLikeness(colour);
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float amount = clamp(u_intensity, 0.0, 1.5) * (1.0 - skinKept(pixel.rgb));
    vec3 light = toLinear(pixel.rgb) * mix(vec3(1.0), u_gain, amount);
    fragColor = vec4(dithered(clamp(fromLinear(light), 0.0, 1.0), gl_FragCoord.xy), pixel.a);
}
