// Takes haze away by the scattering model I = J t + A (1 - t), with the light of the haze A as colour and the
// transmission t as alpha of one map, then opens the range with the measured tone curve. Skin keeps part of its
// softness, since haze removal darkens and hardens it.
#pragma neutral(texture_source)

uniform sampler2D texture_source;
uniform sampler2D texture_trans;
uniform sampler2D texture_skin;
uniform sampler2D texture_curves;
strength sampler2D texture_debug;
strength vec4 u_sliderInfos;
/// Half of how hazy the picture was measured to be.
uniform float strength;
uniform float human;
uniform float tv;
uniform float alpha_s_full;
uniform float debug;

const float leastTransmission = 0.05;

vec3 curved(vec3 colour) {
    vec3 clamped = clamp(colour, 0.0, 1.0);
    // The curve's table holds 256 steps, whose middles lie half a step in.
    vec3 at = (clamped * 255.0 + 0.5) / 256.0;
    return vec3(texture(texture_curves, vec2(at.r, 0.5)).r, texture(texture_curves, vec2(at.g, 0.5)).r,
                texture(texture_curves, vec2(at.b, 0.5)).r);
}

void main() {
    vec4 picture = pixelOf(texture_source);
    if (texture_debugOn && debug > 0.5) {
        fragColor = texture(texture_debug, uv);
        return;
    }
    float slider = u_sliderInfos.x;
    vec4 haze = texture(texture_trans, uv);
    float removed = slider * clamp(2.0 * strength, 0.0, 1.0);
    float transmission = max(mix(1.0, haze.a, removed), leastTransmission);
    vec3 clear = (picture.rgb - haze.rgb) / transmission + haze.rgb;
    vec3 toned = mix(clear, curved(clear), clamp(slider * tv, 0.0, 1.0));
    // Without a face, what has the colours of skin is less surely skin.
    float spared = texture(texture_skin, uv).r * alpha_s_full * mix(0.5, 1.0, human);
    vec3 result = mix(toned, mix(picture.rgb, toned, 0.4), spared);
    fragColor = vec4(clamp(result, 0.0, 1.0), picture.a);
}
