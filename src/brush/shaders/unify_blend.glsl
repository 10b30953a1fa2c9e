// Under the stroke, takes the edited picture part of the way to its own median with the first fine texture on it, or
// back to the unprocessed picture.
#include "brush/shaders/lib/highlight.glsl"
#pragma neutral(u_inputTex)

strength sampler2D uSkinUnifiedPenBrushTexture;
constant(0, 1) int uIsSkinUnifiedPenSkip;
constant(0, 2) int brushMode;
uniform sampler2D u_inputTex;
uniform sampler2D uOriginTex;
uniform sampler2D uMedianTex;
uniform sampler2D uFineTex;
uniform vec4 uHighLightColor;

vec3 evened(vec3 colour) {
    vec3 apart = texture(uMedianTex, uv).rgb + pixelOf(uFineTex).r - 128.0 / 255.0 - colour;
    // What is far from the median is a lash or a nostril and no blotch.
    return colour + 0.55 * apart / (1.0 + 5.0 * dot(apart, apart));
}

void main() {
    fragColor = pixelOf(u_inputTex);
    if (uIsSkinUnifiedPenSkip == 1) return;
    float mask = texture(uSkinUnifiedPenBrushTexture, uv).a;
    vec3 wanted = brushMode == 0 ? evened(fragColor.rgb) : pixelOf(uOriginTex).rgb;
    fragColor.rgb = highlighted(mix(fragColor.rgb, wanted, mask), uHighLightColor, mask);
}
