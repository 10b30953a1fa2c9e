uniform sampler2D brushTexture;
uniform sampler2D smallPicture;
uniform sampler2D smoothFill;

// The colour that the surroundings give this pixel; its own if everything is painted.
vec3 fillColour(vec3 own) {
    vec4 fill = texture(smoothFill, uv);
    return fill.a > 0.05 ? fill.rgb / fill.a : own;
}

// The fine texture of the first of a few places nearby that is not painted, without its edges.
vec3 borrowedTexture() {
    const vec2 places[4] = vec2[](vec2(0.11, -0.05), vec2(-0.06, 0.08), vec2(-0.025, -0.045), vec2(0.035, 0.025));
    float shortSide = min(targetSize.x, targetSize.y);
    vec3 found = vec3(uv, 0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 at = uv + round(places[i] * shortSide) / targetSize;
        if (texture(brushTexture, at).a == 0.0 && at == clamp(at, 0.0, 1.0)) found = vec3(at, 1.0);
    }
    vec3 fine = texture(_MainTex, found.xy).rgb - texture(smallPicture, found.xy).rgb;
    return found.z * fine / (1.0 + 40.0 * dot(fine, fine));
}
