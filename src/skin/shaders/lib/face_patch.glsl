// A face patch holds what to add to the picture, around a zero of 128, and in alpha where its face is. Adding leaves
// the picture its full resolution, and keeps the work of the packages before.

vec4 patched(sampler2D facePatch, float amount) {
    vec4 entry = texture(facePatch, uv);
    // The patch's corners may lie over another face.
    if (entry.a < 0.5) discard;
    return pixelOf(_MainTex) + vec4(clamp(amount, -2.0, 2.0) * (entry.rgb - 128.0 / 255.0), 0.0);
}
