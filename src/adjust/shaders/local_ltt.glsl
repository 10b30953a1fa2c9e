#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength sampler2D light_sensation_alpha;
strength sampler2D temperature_alpha;
strength sampler2D tone_alpha;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float temperature = temperature_alphaOn ? texture(temperature_alpha, uv).r : 0.0;
    float tone = tone_alphaOn ? texture(tone_alpha, uv).r : 0.0;
    vec3 colour = adjustWhiteBalance(pixel.rgb, temperature, tone);
    if (light_sensation_alphaOn) {
        colour = withLuma(colour, lightSensation(luma(colour), texture(light_sensation_alpha, uv).r));
    }
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
