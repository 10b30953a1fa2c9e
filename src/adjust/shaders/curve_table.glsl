// Tables a chain of cubic Bezier segments, one input level to a pixel.

const int maxAnchors = 16;  // As in color_curve.cpp.

uniform vec2 controlPoints[3 * maxAnchors - 2];
uniform int pointsNums;

vec2 pointOn(int first, float t) {
    float s = 1.0 - t;
    return s * s * (s * controlPoints[first] + 3.0 * t * controlPoints[first + 1]) +
           t * t * (3.0 * s * controlPoints[first + 2] + t * controlPoints[first + 3]);
}

float curveAt(float x) {
    // The count may promise more points than the list has; those are zero, and make no segment that moves forwards.
    int segment = -1;
    for (int i = 0; i < min(pointsNums, maxAnchors) - 1; ++i) {
        bool forwards = controlPoints[3 * i + 3].x > controlPoints[3 * i].x;
        if (forwards && (segment < 0 || x >= controlPoints[3 * i].x)) segment = i;
    }
    if (segment < 0) return x;

    // Outside the chain this ends at its first or last anchor, so the curve goes on flat.
    float t = 0.5;
    for (float reach = 0.25; reach > 1e-6; reach *= 0.5) t += pointOn(3 * segment, t).x < x ? reach : -reach;
    return pointOn(3 * segment, t).y;
}

void main() {
    float x = floor(gl_FragCoord.x) / (targetSize.x - 1.0);
    fragColor = vec4(clamp(curveAt(x), 0.0, 1.0));
}
