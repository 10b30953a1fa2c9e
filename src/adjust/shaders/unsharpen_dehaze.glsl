// Takes out a little of the haze that a soft picture often has, with the air taken to be white. Haze lifts the darkest
// channel of a whole neighbourhood, so that is what is measured.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float intensity;
uniform sampler2D surroundings;

// At the full intensity of 0.1 at most this share of the haze goes.
const float hazePerIntensity = 1.2;
const float shareOfOwnVeil = 0.5;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float haze = clamp(hazePerIntensity * intensity, 0.0, 0.5) * darkest(texture(surroundings, uv).rgb);
    // A dark thing before a bright one has no veil of its own to lose; taking the bright one's would crush it.
    haze = min(haze, shareOfOwnVeil * darkest(pixel.rgb));
    vec3 clear = (pixel.rgb - haze) / (1.0 - haze);
    fragColor = vec4(dithered(clamp(clear, 0.0, 1.0), gl_FragCoord.xy), pixel.a);
}
