// Blurs the cells along the axis out to 2.5 sigma, two cells to a tap. It differs from the plain blur of gaussian.glsl
// in that cells beyond a normal border carry no weight.
#include "composition_effects/shaders/lib/blurred_cells.glsl"
#include "composition_effects/shaders/lib/border.glsl"

uniform float sigmaCells;

// How much of each cell counts, by its number from the picture's first.
vec2 presenceOf(vec2 cells) {
    if (u_borderType != borderNormal) return vec2(1.0);
    return clamp(min(cells + 1.0, lengthPixels / cellPixels - cells), 0.0, 1.0);
}

void main() {
    float own = floor(dot(gl_FragCoord.xy, axis)) - marginCells;
    float falloff = -0.5 / max(sigmaCells * sigmaCells, 0.04);
    vec4 sum = pixelOf(_MainTex);
    float total = presenceOf(vec2(own)).x;
    for (float near = 1.0; near < 2.5 * sigmaCells + 0.5; near += 2.0) {
        vec2 distances = vec2(near, near + 1.0);
        vec2 weights = exp(falloff * distances * distances);
        float both = weights.x + weights.y;
        vec2 offset = (near + weights.y / both) * axis / targetSize;
        sum += both * (textureLod(_MainTex, uv - offset, 0.0) + textureLod(_MainTex, uv + offset, 0.0));
        total += dot(weights, presenceOf(own - distances) + presenceOf(own + distances));
    }
    fragColor = sum / max(total, 1e-6);
}
