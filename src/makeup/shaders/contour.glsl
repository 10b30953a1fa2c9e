#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/dabs.glsl"
#include "core/shaders/lib/structure_statistics.glsl"

// Only some packages have the statistics.
strength sampler2D StereoS;

void main() {
    vec3 pixel = pixelOf(_MainTex).rgb;
    float weight = dabbed(pixel);
    // Shade eases off where the face lies in shadow anyway.
    float light = (StereoSOn ? structureBase(StereoS, pictureUv()) : luma(pixel)) / max(luma(skin), 0.01);
    vec3 shaded = pixel * mix(vec3(1.0), vec3(0.83, 0.77, 0.74), clamp(light, 0.5, 1.0));
    vec3 lit = pixel + 0.62 * sheenOn(pixel);
    fragColor = vec4(weight < 0.0 ? shaded : lit, amount * min(abs(weight), 1.0));
}
