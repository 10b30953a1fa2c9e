// What the three draws of a GaussianPassRenderer share. Cells hold light, weighted by alpha if alpha is blurred too.

constant(0, 1) int u_inverseGammaCorrection;
constant(0, 1) int u_blurAlpha;
uniform float u_gamma;

uniform vec2 axis;
uniform float lengthPixels;
uniform float cellPixels;
uniform float marginCells;

vec4 toCell(vec4 pixel) {
    if (u_inverseGammaCorrection == 1) pixel.rgb = pow(max(pixel.rgb, 1e-6), vec3(u_gamma));
    if (u_blurAlpha == 1) pixel.rgb *= pixel.a;
    return pixel;
}

// The blurred picture at a place in picture space, for the last of the three draws.
vec4 blurredAt(vec2 at) {
    vec2 amongCells = (at * lengthPixels / cellPixels + marginCells) / vec2(textureSize(_MainTex, 0));
    vec4 cell = textureLod(_MainTex, mix(at, amongCells, axis), 0.0);
    if (u_blurAlpha == 1) cell.rgb /= max(cell.a, 1e-4);
    if (u_inverseGammaCorrection == 1) cell.rgb = pow(max(cell.rgb, 1e-9), vec3(1.0 / u_gamma));
    return cell;
}
