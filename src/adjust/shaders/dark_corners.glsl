#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength float u_opacity;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    // The cos^4 falloff of a lens, 0 in the middle and 1 in the corners.
    float lit = 1.0 / (1.0 + 0.6 * dot(uv - 0.5, uv - 0.5));
    float falloff = (1.0 - lit * lit) / 0.408;
    fragColor = vec4(dithered(pixel.rgb * (1.0 - 1.3 * u_opacity * falloff * falloff), gl_FragCoord.xy), pixel.a);
}
