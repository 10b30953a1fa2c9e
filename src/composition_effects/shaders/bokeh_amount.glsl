// How much each place is blurred, from 0 to 1: more the further its depth lies from the focus, in front or behind.
uniform sampler2D u_inputTexture;
uniform sampler2D u_focusTex;
// With a measured depth, depth alone decides; otherwise the subject's mask keeps it sharp as well.
uniform int u_depthDecides;

void main() {
    vec4 place = texture(u_inputTexture, uv);
    float focus = texture(u_focusTex, vec2(0.5)).r;
    float amount = smoothstep(0.0, 0.6, abs(place.r - focus));
    if (u_depthDecides == 0) amount *= 1.0 - place.b;
    fragColor = vec4(vec3(amount), 1.0);
}
