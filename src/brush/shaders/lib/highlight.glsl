// The veil of colour that shows the user what they have painted.
vec3 highlighted(vec3 colour, vec4 highlight, float mask) {
    vec4 veil = clamp(highlight, 0.0, 1.0);
    return mix(colour, veil.rgb, veil.a * mask);
}
