// The finest texture of the unprocessed picture, around a half. Pores pass, and the edges of blemishes are held back.
#include "brush/shaders/lib/stepped_blur.glsl"
#include "core/shaders/lib/colour.glsl"

uniform sampler2D uOriginTex;
uniform sampler2D u_gaussianBlurTex;

void main() {
    float fine = luma(pixelOf(uOriginTex).rgb - steppedBlur(u_gaussianBlurTex).rgb);
    fragColor = vec4(128.0 / 255.0 + 0.9 * fine / (1.0 + 14.0 * abs(fine)));
}
