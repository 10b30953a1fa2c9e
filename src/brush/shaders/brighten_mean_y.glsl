#include "brush/shaders/lib/box_mean.glsl"

uniform sampler2D uHorizontalMeanTexture;
uniform vec2 u_texelStep;

void main() {
    fragColor = boxMean(uHorizontalMeanTexture, uv, vec2(0.0, u_texelStep.y));
}
