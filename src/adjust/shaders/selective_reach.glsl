// Where each of four slots reaches before colour is considered: around its point, or where its mask is white.
#include "adjust/shaders/lib/reach.glsl"
#include "core/shaders/lib/colour.glsl"
#pragma neutral

constant(0, 1) int group;  // Slots 0 to 3, or 4 to 7.
strength float activeVector[8];  // The slots that have an adjustment.
uniform float selectVector[8];
uniform float ptXVector[8];
uniform float ptYVector[8];
uniform float scaleVector[8];
strength sampler2D algorithmTex1;
strength sampler2D algorithmTex2;
strength sampler2D algorithmTex3;
strength sampler2D algorithmTex4;
strength sampler2D algorithmTex5;
strength sampler2D algorithmTex6;
strength sampler2D algorithmTex7;
strength sampler2D algorithmTex8;

// At a size of 1 a point reaches a quarter of the shorter side.
const float radiusPerScale = 0.25;

// Without a texture a mask selects nothing.
float whiteIn(sampler2D mask, bool given) {
    vec4 colour = given ? texture(mask, uv) : vec4(0.0);
    return luma(colour.rgb) * colour.a;
}

float reachOf(int slot, sampler2D mask, bool given) {
    // The points count upwards from the bottom.
    vec2 point = vec2(ptXVector[slot], 1.0 - ptYVector[slot]);
    float radius = radiusPerScale * scaleVector[slot];
    float reach = selectVector[slot] == 1.0 ? reachAround(point, radius) : whiteIn(mask, given);
    return activeVector[slot] * reach;
}

void main() {
    if (group == 0) {
        fragColor = vec4(reachOf(0, algorithmTex1, algorithmTex1On), reachOf(1, algorithmTex2, algorithmTex2On),
                         reachOf(2, algorithmTex3, algorithmTex3On), reachOf(3, algorithmTex4, algorithmTex4On));
    } else {
        fragColor = vec4(reachOf(4, algorithmTex5, algorithmTex5On), reachOf(5, algorithmTex6, algorithmTex6On),
                         reachOf(6, algorithmTex7, algorithmTex7On), reachOf(7, algorithmTex8, algorithmTex8On));
    }
}
