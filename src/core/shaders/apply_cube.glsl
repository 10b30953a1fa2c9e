#include "core/shaders/lib/colour_cube.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)
#pragma own_pixel

strength sampler2D cube;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    fragColor = vec4(dithered(throughCube(cube, pixel.rgb), gl_FragCoord.xy), pixel.a);
}
