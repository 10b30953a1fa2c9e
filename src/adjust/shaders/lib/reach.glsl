// 1 around a point, easing to 0 at its radius, which is a fraction of the shorter side.
float reachAround(vec2 point, float radius) {
    float away = length((uv - point) * targetSize) / min(targetSize.x, targetSize.y);
    return away < radius ? 1.0 - smoothstep(0.2, 1.0, away / radius) : 0.0;
}
