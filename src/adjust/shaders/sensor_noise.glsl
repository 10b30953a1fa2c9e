// Noise that is new in every frame, strongest in the shadows and slightly coloured.
#include "core/shaders/lib/colour.glsl"

uniform float uTime;
uniform sampler2D grainTile;

const float tilesOnShortSide = 1.5;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    vec2 at = tilesOnShortSide * gl_FragCoord.xy / min(targetSize.x, targetSize.y) + fract(uTime * vec2(7.31, 11.73));
    float speck = texture(grainTile, at).r - 0.5;
    float blotch = texture(grainTile, 0.4 * at.yx).r - 0.5;
    float amount = 0.085 - 0.06 * luma(pixel.rgb);
    fragColor = vec4(pixel.rgb + amount * (speck + blotch * vec3(0.35, -0.25, 0.4)), pixel.a);
}
