#include "brush/shaders/lib/stepped_blur.glsl"

uniform sampler2D u_inputTex;

void main() {
    fragColor = steppedBlur(u_inputTex);
}
