// Catmull-Rom resampling, which keeps a moved picture sharp where the linear filter would blur it, and returns a
// pixel's own value at its centre. Five linear taps stand for the sixteen pixels, the faint corners being left out
// (Jimenez, "Filmic SMAA", 2016).
vec4 bicubic(sampler2D picture, vec2 at) {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 centre = floor(at * size - 0.5) + 0.5;
    vec2 t = at * size - centre;
    vec2 before = t * (t * (1.0 - 0.5 * t) - 0.5);
    vec2 after = t * t * (0.5 * t - 0.5);
    vec2 inner = 1.0 - before - after;
    vec2 middle = (centre + t * (0.5 + t * (2.0 - 1.5 * t)) / inner) / size;
    vec2 low = (centre - 1.0) / size;
    vec2 high = (centre + 2.0) / size;

    vec4 arms = vec4(before * inner.yx, after * inner.yx);
    float core = inner.x * inner.y;
    vec4 sum = core * textureLod(picture, middle, 0.0) + arms.x * textureLod(picture, vec2(low.x, middle.y), 0.0) +
               arms.y * textureLod(picture, vec2(middle.x, low.y), 0.0) +
               arms.z * textureLod(picture, vec2(high.x, middle.y), 0.0) +
               arms.w * textureLod(picture, vec2(middle.x, high.y), 0.0);
    return sum / (core + dot(arms, vec4(1.0)));
}
