// The picture as edited so far, and under the mask the restored crop, the highlight or the unprocessed picture.
#include "brush/shaders/lib/highlight.glsl"
#pragma neutral(inputTexture)

strength sampler2D brushTexture;
constant(0, 1) int brushMode;  // Restoration or eraser.
constant(0, 1) int resultValid;
uniform float showHighlight;
uniform vec4 highlightColor;
uniform vec4 resultRect;
uniform sampler2D inputTexture;
uniform sampler2D originTexture;
uniform sampler2D resultTexture;

void main() {
    fragColor = pixelOf(inputTexture);
    float mask = texture(brushTexture, uv).a;
    if (resultValid == 1) {
        // Half of a spot is still a spot, so only the brush's outermost fringe blends.
        vec3 restored = texture(resultTexture, (uv - resultRect.xy) / resultRect.zw).rgb;
        fragColor.rgb = mix(fragColor.rgb, restored, smoothstep(0.0, 0.15, mask));
    } else if (brushMode == 1) {
        fragColor.rgb = mix(fragColor.rgb, pixelOf(originTexture).rgb, mask);
    } else {
        fragColor.rgb = highlighted(fragColor.rgb, highlightColor, mask * showHighlight);
    }
}
