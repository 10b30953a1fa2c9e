// One capsule of a stroke, shaded by the distance to its axis. Capsules are joined by their maximum, so a stroke has
// the same profile at any speed and is no stronger where it crosses itself.

#pragma vertex
out vec2 offset;        // In pixels from the start of the axis, along it and across.
flat out vec2 capsule;  // The axis's length and the radius.

void main() {
    offset = texCoord.xy;
    capsule = normal.xy;
    place(transform * vec4(position, 1.0));
}

#pragma fragment
in vec2 offset;
flat in vec2 capsule;

uniform float hardness;
uniform int brushMode;

void main() {
    float radius = capsule.y;
    float fromAxis = length(vec2(offset.x - clamp(offset.x, 0.0, capsule.x), offset.y));
    float core = radius * (brushMode == 2 ? 1.0 : clamp(hardness, 0.0, 1.0));
    // The extra pixel smooths a hard edge. A brush thinner than that gets fainter instead.
    fragColor = vec4((1.0 - smoothstep(core - 0.5, radius + 0.5, fromAxis)) * min(2.0 * radius, 1.0));
}
