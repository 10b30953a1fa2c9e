// The joint area of the points whose flag is on.
#include "adjust/shaders/lib/edit_points.glsl"
#pragma neutral

#define LEAVE_OUT_POINT(reach, intensity, flag) outside *= 1.0 - float(flag > 0.5) * reach;

void main() {
    float outside = 1.0;
    EACH_POINT(LEAVE_OUT_POINT)
    fragColor = vec4(1.0 - outside);
}
