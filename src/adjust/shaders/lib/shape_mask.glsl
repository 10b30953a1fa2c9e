// Multiplies the picture's alpha by a shape. The shader that includes this defines the shape.

uniform vec2 u_center;  // In device space.
uniform vec2 u_size;
uniform float u_aspect;
uniform float u_rotate;
uniform float u_diff;
uniform float u_invert;

// What the script multiplies the app's size and feather by.
uniform vec2 boundaryScale;
uniform float featherFactor;

const float fullFeather = 0.3;

// Negative inside. One unit is half the picture's height, y points up, and `extent` is half the shape's size.
float shapeDistance(vec2 at, vec2 extent);

float segmentDistance(vec2 at, vec2 from, vec2 to) {
    vec2 along = to - from;
    return length(at - from - along * clamp(dot(at - from, along) / dot(along, along), 0.0, 1.0));
}

// Whether a ray from the point to the right crosses the segment.
bool crosses(vec2 at, vec2 from, vec2 to) {
    return (from.y > at.y) != (to.y > at.y) && at.x < from.x + (to.x - from.x) * (at.y - from.y) / (to.y - from.y);
}

// Exact, so that a feather is as wide at the ends of a long ellipse as at its sides. Each round moves the guess along
// the ellipse by the arc that the circle of curvature at the guess gives (Chatfield, "A simple method for distance to
// ellipse", 2017); three rounds come well within a pixel.
float ellipseDistance(vec2 at, vec2 radii) {
    vec2 p = abs(at);
    vec2 inverseRadii = 1.0 / radii;
    vec2 spread = (radii.x * radii.x - radii.y * radii.y) * vec2(1.0, -1.0) * inverseRadii;
    vec2 guess = vec2(0.70710678);
    for (int i = 0; i < 3; ++i) {
        vec2 centreOfCurvature = spread * guess * guess * guess;
        vec2 toPoint = p - centreOfCurvature;
        float reach = length(radii * guess - centreOfCurvature) * inversesqrt(max(dot(toPoint, toPoint), 1e-18));
        guess = clamp((toPoint * reach + centreOfCurvature) * inverseRadii, 0.0, 1.0);
        guess *= inversesqrt(max(dot(guess, guess), 1e-18));
    }
    float away = distance(p, radii * guess);
    return dot(p * inverseRadii, p * inverseRadii) < 1.0 ? -away : away;
}

void main() {
    vec2 at = (vec2(2.0 * uv.x - 1.0, 1.0 - 2.0 * uv.y) - clamp(u_center, -1e3, 1e3)) * vec2(u_aspect, 1.0);
    float angle = mod(u_rotate, 6.2831853);
    at = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * at;
    vec2 extent = clamp(abs(u_size / boundaryScale) * vec2(u_aspect, 1.0), 1e-5, 1e4);

    float softness = 1.5 / targetSize.y + fullFeather * min(abs(u_diff) / featherFactor, 100.0);
    float outside = smoothstep(-softness, softness, shapeDistance(at, extent));
    vec4 pixel = pixelOf(_MainTex);
    fragColor = vec4(pixel.rgb, pixel.a * mix(1.0 - outside, outside, u_invert));
}
