#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/structure_statistics.glsl"

// Local contrast by `amount`, against the detail that the structure statistics `s` found in `analysed`: the picture
// that they describe, whatever earlier packages have made of it since.
vec3 measuredStructure(vec3 colour, sampler2D s, sampler2D analysed, float amount) {
    float detail = structureLayers(s, uv, luma(pixelOf(analysed).rgb)).detail;
    float grey = luma(colour);
    return withLuma(colour, grey + structureChange(grey, detail, amount));
}
