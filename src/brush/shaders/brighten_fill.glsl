#include "brush/shaders/lib/fill.glsl"
#include "core/shaders/lib/colour.glsl"
#pragma neutral

strength float blendIntensity;
uniform float eraserBlendIntensity;
uniform float algoType;

void main() {
    vec3 own = pixelOf(_MainTex).rgb;
    float mask = texture(brushTexture, uv).a;
    vec3 fill = fillColour(own) + borrowedTexture();
    if (algoType > 0.5) fill = mix(fill, own, smoothstep(-0.02, 0.02, luma(own) - luma(fill)));
    fill += 0.2 * mask * fill * (1.0 - fill);
    float amount = clamp(blendIntensity, 0.0, 1.0) * (1.0 - clamp(eraserBlendIntensity, 0.0, 1.0));
    fragColor = vec4(fill, amount * smoothstep(0.0, 0.6, mask));
}
