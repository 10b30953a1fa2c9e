// What a blur finds beyond the picture's edge, numbered as borderTypes in gaussian_pass.h.
const int borderNormal = 0, borderReplicate = 1, borderBlack = 2, borderReflect = 3;

constant(0, 3) int u_borderType;

// With the normal border there is nothing beyond the edge, and a blur leaves such taps out of its weights.
float presenceAt(vec2 at) {
    return u_borderType != borderNormal || at == clamp(at, 0.0, 1.0) ? 1.0 : 0.0;
}

vec4 borderedAt(sampler2D picture, vec2 at) {
    if (u_borderType == borderReflect) at = 1.0 - abs(mod(at, 2.0) - 1.0);
    vec4 colour = textureLod(picture, at, 0.0);
    return u_borderType == borderBlack && at != clamp(at, 0.0, 1.0) ? vec4(0.0, 0.0, 0.0, 1.0) : colour;
}
