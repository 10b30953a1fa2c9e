#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/structure_statistics.glsl"

// Local contrast by `amount`, against the detail that the structure statistics `s` found in `analysed`: the picture
// that they describe, whatever earlier packages have made of it since. `surroundings` is what addStructureSurroundings
// made of that picture.
vec3 measuredStructure(vec3 colour, sampler2D s, sampler2D analysed, sampler2D surroundings, float amount) {
    vec3 original = pixelOf(analysed).rgb;
    vec3 closest = meanAround(analysed, uv, vec2(textureSize(analysed, 0)), 1.0).rgb;
    float detail = structureLayers(s, uv, structureGrey(original, closest)).detail *
                   awayFromColourEdges(closest, texture(surroundings, uv).rgb);
    float grey = luma(colour);
    return withLuma(colour, grey + structureChange(grey, detail, amount));
}
