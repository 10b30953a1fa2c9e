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
uniform sampler2D algorithmTex1;
uniform sampler2D algorithmTex2;
uniform sampler2D algorithmTex3;
uniform sampler2D algorithmTex4;
uniform sampler2D algorithmTex5;
uniform sampler2D algorithmTex6;
uniform sampler2D algorithmTex7;
uniform sampler2D algorithmTex8;

// At a size of 1 a point reaches a quarter of the shorter side.
const float radiusPerScale = 0.25;

// A missing texture reads as transparent black, which selects nothing.
float whiteIn(sampler2D mask) {
    vec4 colour = texture(mask, uv);
    return luma(colour.rgb) * colour.a;
}

float reachOf(int slot, sampler2D mask) {
    // The points count upwards from the bottom.
    vec2 point = vec2(ptXVector[slot], 1.0 - ptYVector[slot]);
    float reach = selectVector[slot] == 1.0 ? reachAround(point, radiusPerScale * scaleVector[slot]) : whiteIn(mask);
    return activeVector[slot] * reach;
}

void main() {
    if (group == 0) {
        fragColor = vec4(reachOf(0, algorithmTex1), reachOf(1, algorithmTex2), reachOf(2, algorithmTex3),
                         reachOf(3, algorithmTex4));
    } else {
        fragColor = vec4(reachOf(4, algorithmTex5), reachOf(5, algorithmTex6), reachOf(6, algorithmTex7),
                         reachOf(7, algorithmTex8));
    }
}
