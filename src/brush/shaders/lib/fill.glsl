uniform sampler2D brushTexture;
uniform sampler2D grainBase;  // The picture without its grain.
uniform sampler2D smoothFill;

// The colour that the surroundings give this pixel; its own if everything is painted.
vec3 fillColour(vec3 own) {
    vec4 fill = texture(smoothFill, uv);
    return fill.a > 0.05 ? fill.rgb / fill.a : own;
}

// The fine texture of a few places nearby that are not painted, without their edges. Each place counts by how free
// of paint it is, so that no seam shows where one of them runs into the stroke. Noise from several places is fainter
// than from one, so the sum is divided by the root of the squared weights instead of by the weights, which keeps the
// grain as strong as that of the skin around (Heitz and Neyret, "High-Performance By-Example Noise using a
// Histogram-Preserving Blending Operator", 2018).
vec3 borrowedTexture() {
    const vec2 places[4] = vec2[](vec2(0.11, -0.05), vec2(-0.06, 0.08), vec2(-0.025, -0.045), vec2(0.035, 0.025));
    float shortSide = min(targetSize.x, targetSize.y);
    vec3 sum = vec3(0.0);
    float weights = 0.0, squares = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 at = uv + round(places[i] * shortSide) / targetSize;
        float free = (1.0 - smoothstep(0.0, 0.25, texture(brushTexture, at).a)) * float(at == clamp(at, 0.0, 1.0));
        vec3 fine = texture(_MainTex, at).rgb - texture(grainBase, at).rgb;
        sum += free * fine / (1.0 + 40.0 * dot(fine, fine));
        weights += free;
        squares += free * free;
    }
    // Where less than one place is free, the grain fades with it.
    return sum / max(sqrt(squares), 1e-3) * min(weights, 1.0);
}
