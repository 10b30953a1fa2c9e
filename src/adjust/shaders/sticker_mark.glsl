// A "Z" in a ring, white with a soft shadow so that it shows on any picture.

// As fractions of the picture's shorter side.
uniform float side;
uniform float margin;

#pragma vertex
void main() {
    vec2 unit = 2.0 * min(targetSize.x, targetSize.y) / targetSize;
    uv = position.xy;
    place(vec4(vec2(1.0, -1.0) + unit * (vec2(-1.0, 1.0) * (margin + 0.5 * side) + 0.5 * side * uv), 0.0, 1.0));
}

#pragma fragment
float strokeDistance(vec2 at, vec2 from, vec2 to) {
    vec2 along = to - from;
    return length(at - from - along * clamp(dot(at - from, along) / dot(along, along), 0.0, 1.0));
}

float markDistance(vec2 at) {
    const vec2 corner = vec2(0.3, 0.32);
    float bars = strokeDistance(vec2(at.x, abs(at.y)), vec2(-corner.x, corner.y), corner);
    return min(min(bars, strokeDistance(at, -corner, corner)) - 0.075, abs(length(at) - 0.74) - 0.045);
}

void main() {
    float pixel = 2.0 / (side * min(targetSize.x, targetSize.y));
    float ink = 0.92 * clamp(0.5 - markDistance(uv) / pixel, 0.0, 1.0);
    float shadow = 0.3 * (1.0 - smoothstep(-0.05, 0.17, markDistance(uv + vec2(0.0, 0.03))));
    float alpha = ink + shadow * (1.0 - ink);
    fragColor = vec4(vec3(ink / max(alpha, 1e-4)), alpha);
}
