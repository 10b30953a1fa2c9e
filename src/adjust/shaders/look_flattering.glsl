// A natural look with a little more depth, under which skin turns lighter, more even and golden instead of red.
#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float intensity;
uniform sampler2D skinMask;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec3 surroundings = adjustVibrance(adjustContrast(pixel.rgb, 0.28), 0.12);
    vec3 skin = adjustBrightness(pixel.rgb, 0.14);
    float flush = max(skin.r - 2.0 * skin.g + skin.b, 0.0);
    skin = adjustWhiteBalance(skin + flush * vec3(-0.1, 0.06, -0.04), 0.1, 0.0);
    vec3 colour = mix(surroundings, skin, texture(skinMask, uv).r);
    fragColor = vec4(dithered(mix(pixel.rgb, colour, clamp(intensity, -2.0, 2.0)), gl_FragCoord.xy), pixel.a);
}
