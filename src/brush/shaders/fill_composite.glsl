// Lays a fill, if there is one, over the picture by its alpha, and the highlight over both.
#include "brush/shaders/lib/highlight.glsl"
#pragma neutral

strength sampler2D filled;
strength float uColorA;
uniform float uColorR;
uniform float uColorG;
uniform float uColorB;
uniform sampler2D brushTexture;

void main() {
    fragColor = pixelOf(_MainTex);
    if (filledOn) {
        vec4 fill = pixelOf(filled);
        fragColor.rgb = mix(fragColor.rgb, fill.rgb, fill.a);
    }
    if (uColorAOn) {
        vec4 highlight = vec4(uColorR, uColorG, uColorB, uColorA);
        fragColor.rgb = highlighted(fragColor.rgb, highlight, texture(brushTexture, uv).a);
    }
}
