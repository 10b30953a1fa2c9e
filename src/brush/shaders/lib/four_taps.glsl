// The mean of four filtered taps on the diagonals.
vec4 fourTaps(sampler2D picture, vec2 reach) {
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(picture, uv + reach) + texture(picture, uv - reach) + texture(picture, uv + across) +
                   texture(picture, uv - across));
}
