// A dodge. The lift is taken from the local mean and not from the pixel, so that bright skin keeps its texture.
#include "brush/shaders/lib/highlight.glsl"
#include "core/shaders/lib/colour.glsl"
#pragma neutral

strength float brightenStrength;
strength vec4 uHighLightColor;
uniform sampler2D sourceTexture;
uniform sampler2D uMeanTexture;
uniform sampler2D uBrightenPenBrushTexture;

vec3 brightened(vec3 colour, float amount) {
    float grey = luma(colour);
    // A pixel far from the mean lies at an edge. It goes by its own luma, which keeps halos away.
    float apart = luma(texture(uMeanTexture, uv).rgb) - grey;
    float base = grey + apart / (1.0 + 150.0 * apart * apart);
    return withLuma(colour, grey + amount * (0.04 + 0.72 * base) * (1.0 - base));
}

void main() {
    fragColor = pixelOf(sourceTexture);
    float mask = texture(uBrightenPenBrushTexture, uv).a;
    if (brightenStrengthOn) fragColor.rgb = brightened(fragColor.rgb, brightenStrength * mask);
    fragColor.rgb = highlighted(fragColor.rgb, uHighLightColor, mask);
}
