#include "core/shaders/lib/colour.glsl"
#pragma neutral(_MainTex)

strength float intensityY;
strength float intensityR;
strength float intensityG;
strength float intensityB;

uniform sampler2D curveLUTY;
uniform sampler2D curveLUTR;
uniform sampler2D curveLUTG;
uniform sampler2D curveLUTB;

float through(sampler2D curve, float level, float amount) {
    return mix(level, texture(curve, vec2((level * 255.0 + 0.5) / 256.0, 0.5)).r, amount);
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    if (intensityROn) pixel.r = through(curveLUTR, pixel.r, intensityR);
    if (intensityGOn) pixel.g = through(curveLUTG, pixel.g, intensityG);
    if (intensityBOn) pixel.b = through(curveLUTB, pixel.b, intensityB);
    if (intensityYOn) {
        vec3 colour = clamp(pixel.rgb, 0.0, 1.0);
        pixel.rgb = withLuma(colour, through(curveLUTY, luma(colour), intensityY));
    }
    fragColor = pixel;
}
