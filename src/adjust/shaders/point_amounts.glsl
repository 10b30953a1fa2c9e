// How much of one adjustment each place gets, from -1 to 1.
#include "adjust/shaders/lib/edit_points.glsl"
#pragma neutral
// Points of no size or no strength add nothing, so that a map of them stays blank and what reads it stays free.
#pragma neutral without(intensity1, intensity2, intensity3, intensity4, intensity5, intensity6, intensity7, intensity8, intensity9, intensity10, intensity11, intensity12, intensity13, intensity14, intensity15, intensity16)
#pragma neutral without(scaleSize1, scaleSize2, scaleSize3, scaleSize4, scaleSize5, scaleSize6, scaleSize7, scaleSize8, scaleSize9, scaleSize10, scaleSize11, scaleSize12, scaleSize13, scaleSize14, scaleSize15, scaleSize16)

#define ADD_POINT(reach, intensity, flag) amount += intensity * reach;

void main() {
    float amount = 0.0;
    EACH_POINT(ADD_POINT)
    fragColor = vec4(clamp(amount, -1.0, 1.0));
}
