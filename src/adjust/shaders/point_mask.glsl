// The joint area of the points whose flag is on.
#include "adjust/shaders/lib/edit_points.glsl"
#pragma neutral
// Points of no size or no strength add nothing, so that a map of them stays blank and what reads it stays free.
#pragma neutral without(maskFlag1, maskFlag2, maskFlag3, maskFlag4, maskFlag5, maskFlag6, maskFlag7, maskFlag8, maskFlag9, maskFlag10, maskFlag11, maskFlag12, maskFlag13, maskFlag14, maskFlag15, maskFlag16)
#pragma neutral without(scaleSize1, scaleSize2, scaleSize3, scaleSize4, scaleSize5, scaleSize6, scaleSize7, scaleSize8, scaleSize9, scaleSize10, scaleSize11, scaleSize12, scaleSize13, scaleSize14, scaleSize15, scaleSize16)

#define LEAVE_OUT_POINT(reach, intensity, flag) outside *= 1.0 - float(flag > 0.5) * reach;

void main() {
    float outside = 1.0;
    EACH_POINT(LEAVE_OUT_POINT)
    fragColor = vec4(1.0 - outside);
}
