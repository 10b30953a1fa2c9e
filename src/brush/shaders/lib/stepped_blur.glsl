#include "core/shaders/lib/gaussian.glsl"

uniform vec2 u_texelStep;
uniform float u_sigma;       // In steps.
uniform float u_kernelSize;  // How many steps the blur may reach beyond its first.

vec4 steppedBlur(sampler2D picture) {
    return gaussian(picture, uv, u_texelStep, min(u_sigma, (u_kernelSize + 1.0) / 3.0));
}
