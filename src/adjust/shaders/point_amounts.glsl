// How much of one adjustment each place gets, from -1 to 1.
#include "adjust/shaders/lib/edit_points.glsl"
#pragma neutral

#define ADD_POINT(reach, intensity, flag) amount += intensity * reach;

void main() {
    float amount = 0.0;
    EACH_POINT(ADD_POINT)
    fragColor = vec4(clamp(amount, -1.0, 1.0));
}
