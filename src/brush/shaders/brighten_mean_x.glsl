#include "brush/shaders/lib/box_mean.glsl"

uniform sampler2D sourceTexture;
uniform vec2 u_texelStep;

void main() {
    fragColor = boxMean(sourceTexture, uv, vec2(u_texelStep.x, 0.0));
}
