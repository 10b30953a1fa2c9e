// Averages the source along the axis into cells, with a margin of border on either side.
#include "composition_effects/shaders/lib/blurred_cells.glsl"
#include "composition_effects/shaders/lib/border.glsl"

void main() {
    float first = (floor(dot(gl_FragCoord.xy, axis)) - marginCells) * cellPixels + 0.5;
    vec4 sum = vec4(0.0);
    for (float pixel = 0.0; pixel < cellPixels; ++pixel) {
        vec2 at = mix(uv, vec2((first + pixel) / lengthPixels), axis);
        sum += presenceAt(at) * toCell(borderedAt(_MainTex, at));
    }
    fragColor = sum / cellPixels;
}
