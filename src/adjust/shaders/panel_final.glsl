#include "adjust/shaders/lib/detail.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#include "core/shaders/lib/edge_aware_base.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)
#pragma own_pixel unless(intensitySharp, intensityStructure)

strength sampler2D colourMap;
strength float intensitySharp;
strength float intensityStructure;
strength float intensityTexture;
strength float intensityGrain;

uniform sampler2D structureFit;
uniform sampler2D analysedTexture;
uniform sampler2D structureSurroundings;
uniform sampler2D softened;
uniform sampler2D sharpeningBase;
uniform sampler2D grainTile;
uniform float u_max;  // How often the grain tile fits across and down the picture.
uniform float v_max;
uniform float random_x1;
uniform float random_y1;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float grey = luma(pixel.rgb);

    // Detail comes before colour, so that moving a colour control leaves the blurred pictures valid.
    float change = 0.0;
    if (intensityStructureOn) {
        vec3 closest = meanAround(_MainTex, uv, targetSize, 1.0).rgb;
        vec3 analysed = meanAround(analysedTexture, uv, targetSize, 1.0).rgb;
        float detail = layersOf(structureFit, uv, structureGrey(pixel.rgb, closest)).detail *
                       awayFromColourEdges(analysed, texture(structureSurroundings, uv).rgb);
        change += structureChange(grey, detail, intensityStructure);
    }
    if (intensityTextureOn) {
        change += 2.0 * intensityTexture * softLimited(cored(grey - luma(texture(softened, uv).rgb)), 0.035);
    }
    if (intensitySharpOn) {
        float sharpened = sharpnessChange(grey, texture(sharpeningBase, uv).rgb, targetSize, 1.0, intensitySharp);
        change += heldToClosest(grey, sharpened, _MainTex, uv, targetSize);
    }
    vec3 colour = pixel.rgb + change;

    if (colourMapOn) colour = throughCube(colourMap, clamp(colour, 0.0, 1.0));
    if (intensityGrainOn) {
        float speck = texture(grainTile, uv * vec2(u_max, v_max) + vec2(random_x1, random_y1)).r;
        colour += grainChange(speck, luma(colour), intensityGrain);
    }
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
