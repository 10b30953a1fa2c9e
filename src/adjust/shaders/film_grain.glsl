#include "adjust/shaders/lib/detail.glsl"
#pragma neutral(_MainTex)

strength float slider_value;
uniform float baseTexWidth;  // How many specks fit across and down.
uniform float baseTexHeight;
uniform sampler2D grainTile;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float speck = texture(grainTile, uv * vec2(baseTexWidth, baseTexHeight) / vec2(textureSize(grainTile, 0))).r;
    fragColor = vec4(pixel.rgb + grainChange(speck, luma(pixel.rgb), 0.8 * slider_value), pixel.a);
}
