// Averages the source along the axis into cells, with a margin of border on either side.
#include "composition_effects/shaders/lib/blurred_cells.glsl"
#include "composition_effects/shaders/lib/border.glsl"
#include "core/shaders/lib/colour.glsl"

constant(0, 1) int lumaMoments;

vec4 momentsOf(vec4 pixel) {
    float grey = luma(pixel.rgb) - 0.5;  // Around the middle, where half floats are most precise.
    return vec4(grey, grey * grey, 0.0, 1.0);
}

void main() {
    float first = (floor(dot(gl_FragCoord.xy, axis)) - marginCells) * cellPixels + 0.5;
    vec4 sum = vec4(0.0);
    for (float pixel = 0.0; pixel < cellPixels; ++pixel) {
        vec2 at = mix(uv, vec2((first + pixel) / lengthPixels), axis);
        vec4 colour = borderedAt(_MainTex, at);
        sum += presenceAt(at) * (lumaMoments == 1 ? momentsOf(colour) : toCell(colour));
    }
    fragColor = sum / cellPixels;
}
