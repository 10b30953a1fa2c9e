// Adds up the pulls of a warp field into a velocity, in cells of the field.

#pragma vertex
out vec3 shape;  // The plateau, 1 for a box, and how far the point lies on the permitted side.
out vec2 velocity;

void main() {
    uv = texCoord.xy;
    shape = vec3(texCoord.z, normal.z, position.z);
    velocity = normal.xy;
    place(transform * vec4(position.xy, 0.0, 1.0));
}

#pragma fragment
in vec3 shape;
in vec2 velocity;

void main() {
    vec3 reach = 1.0 - smoothstep(shape.x, 1.0, vec3(abs(uv), length(uv)));
    float weight = (shape.y > 0.5 ? reach.x * reach.y : reach.z) * smoothstep(0.0, 1.0, shape.z);
    fragColor = vec4(weight * velocity, 0.0, 0.0);
}
