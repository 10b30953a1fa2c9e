// The points of one local adjustment, which arrive as numbered uniforms.
#include "adjust/shaders/lib/reach.glsl"

uniform vec2 point1, point2, point3, point4, point5, point6, point7, point8,
    point9, point10, point11, point12, point13, point14, point15, point16;
uniform float scaleSize1, scaleSize2, scaleSize3, scaleSize4, scaleSize5, scaleSize6, scaleSize7, scaleSize8,
    scaleSize9, scaleSize10, scaleSize11, scaleSize12, scaleSize13, scaleSize14, scaleSize15, scaleSize16;
uniform float intensity1, intensity2, intensity3, intensity4, intensity5, intensity6, intensity7, intensity8,
    intensity9, intensity10, intensity11, intensity12, intensity13, intensity14, intensity15, intensity16;
uniform float maskFlag1, maskFlag2, maskFlag3, maskFlag4, maskFlag5, maskFlag6, maskFlag7, maskFlag8,
    maskFlag9, maskFlag10, maskFlag11, maskFlag12, maskFlag13, maskFlag14, maskFlag15, maskFlag16;
strength float pointCount;

float reachOf(int number, vec2 point, float radius) {
    return float(number) <= pointCount ? reachAround(point, radius) : 0.0;
}

// DO(reach, intensity, mask flag) for every point. GLSL ES cannot paste a number onto a name.
#define EACH_POINT(DO) \
    DO(reachOf(1, point1, scaleSize1), intensity1, maskFlag1) \
    DO(reachOf(2, point2, scaleSize2), intensity2, maskFlag2) \
    DO(reachOf(3, point3, scaleSize3), intensity3, maskFlag3) \
    DO(reachOf(4, point4, scaleSize4), intensity4, maskFlag4) \
    DO(reachOf(5, point5, scaleSize5), intensity5, maskFlag5) \
    DO(reachOf(6, point6, scaleSize6), intensity6, maskFlag6) \
    DO(reachOf(7, point7, scaleSize7), intensity7, maskFlag7) \
    DO(reachOf(8, point8, scaleSize8), intensity8, maskFlag8) \
    DO(reachOf(9, point9, scaleSize9), intensity9, maskFlag9) \
    DO(reachOf(10, point10, scaleSize10), intensity10, maskFlag10) \
    DO(reachOf(11, point11, scaleSize11), intensity11, maskFlag11) \
    DO(reachOf(12, point12, scaleSize12), intensity12, maskFlag12) \
    DO(reachOf(13, point13, scaleSize13), intensity13, maskFlag13) \
    DO(reachOf(14, point14, scaleSize14), intensity14, maskFlag14) \
    DO(reachOf(15, point15, scaleSize15), intensity15, maskFlag15) \
    DO(reachOf(16, point16, scaleSize16), intensity16, maskFlag16)
