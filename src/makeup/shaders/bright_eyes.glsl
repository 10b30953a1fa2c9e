#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/bright_eye.glsl"

void main() {
    fragColor = brightEye(uv) * vec4(1.0, 1.0, 1.0, amount);
}
