#include "brush/shaders/lib/fill.glsl"

strength float deviceLevel;

void main() {
    vec3 own = pixelOf(_MainTex).rgb;
    vec3 fill = fillColour(own);
    if (deviceLevelOn) fill += borrowedTexture();
    // Half an object is still an object, so only the brush's outermost fringe blends.
    fragColor = vec4(fill, smoothstep(0.0, 0.4, texture(brushTexture, uv).a));
}
