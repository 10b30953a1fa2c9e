#include "adjust/shaders/lib/detail.glsl"
#include "adjust/shaders/lib/slot_weights.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

strength sampler2D colourMaps;
strength float sharpnessVector[8];
strength float grainVector[8];
uniform sampler2D grainTile;
uniform sampler2D sharpeningBase;

// As many grain specks across the shorter side as the tone panel has.
const float specksOnShortSide = 1200.0;
const float grainTileSide = 512.0;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    SlotWeights weights = slotWeights();
    vec3 colour = pixel.rgb;
    // Detail comes before colour, as in the tone panel.
    if (sharpnessVectorOn) {
        float amount = clamp(weightedAmount(sharpnessVector, weights), 0.0, 1.2);
        float grey = luma(colour);
        float change = sharpnessChange(grey, texture(sharpeningBase, uv).rgb, targetSize, 1.0, amount);
        colour += heldToClosest(grey, change, _MainTex, uv, targetSize);
    }
    if (colourMapsOn) {
        // Where regions overlap their changes add up, as two edits on top of each other would.
        vec3 base = clamp(colour, 0.0, 1.0);
        vec3 change = vec3(0.0);
        for (int slot = 0; slot < 8; ++slot)
            change += weightOf(weights, slot) * (throughStackedCube(colourMaps, slot, 8, base) - base);
        colour = base + change;
    }
    if (grainVectorOn) {
        vec2 tiles = specksOnShortSide / grainTileSide * targetSize / min(targetSize.x, targetSize.y);
        float speck = texture(grainTile, uv * tiles).r;
        float amount = clamp(weightedAmount(grainVector, weights), 0.0, 1.2);
        colour += grainChange(speck, luma(colour), amount);
    }
    fragColor = vec4(dithered(clamp(colour, 0.0, 1.0), gl_FragCoord.xy), pixel.a);
}
