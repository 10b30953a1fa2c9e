// The mean of nine taps along one axis.
vec4 boxMean(sampler2D picture, vec2 at, vec2 spacing) {
    vec4 sum = vec4(0.0);
    for (int tap = -4; tap <= 4; ++tap) sum += texture(picture, at + float(tap) * spacing);
    return sum / 9.0;
}
