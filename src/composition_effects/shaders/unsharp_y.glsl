// An unsharp mask on luma. It fades out where the neighbourhood's variance shows an edge between things, which is
// where it would draw a halo, after Lee, "Digital Image Enhancement and Noise Filtering by Use of Local Statistics", 1980.
#include "composition_effects/shaders/lib/blurred_cells.glsl"
#include "core/shaders/lib/colour.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_intensity;
uniform float u_threshold;

const float edgeContrast = 0.13;

void main() {
    vec4 pixel = texture(u_inputTexture, uv);
    vec2 moments = blurredAt(uv).rg;
    float detail = luma(pixel.rgb) - 0.5 - moments.x;
    float calm = 1.0 / (1.0 + max(moments.y - moments.x * moments.x, 0.0) / (edgeContrast * edgeContrast));
    float aboveNoise = abs(detail) / (abs(detail) + max(0.1 * u_threshold, 1e-6));
    fragColor = vec4(pixel.rgb + u_intensity * calm * calm * aboveNoise * detail, pixel.a);
}
