#include "core/shaders/lib/colour_cube.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(srcTexture)

strength float intensity;
constant(0, 1) int resultIsCube;
uniform sampler2D srcTexture;
uniform sampler2D resultTexture;

void main() {
    vec4 pixel = pixelOf(srcTexture);
    vec3 result = resultIsCube == 1 ? throughCube(resultTexture, pixel.rgb) : pixelOf(resultTexture).rgb;
    fragColor = vec4(dithered(mix(pixel.rgb, result, clamp(intensity, -2.0, 2.0)), gl_FragCoord.xy), pixel.a);
}
