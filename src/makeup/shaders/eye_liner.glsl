#include "makeup/shaders/lib/layer.glsl"
#include "makeup/shaders/lib/lids.glsl"

const vec2 wingTip = vec2(1.26, -0.14);

// The higher of two heights, with the corner between them rounded off.
float higherOf(float a, float b, float rounding) {
    float near = max(rounding - abs(a - b), 0.0) / rounding;
    return min(a, b) - 0.25 * rounding * near * near;
}

void main() {
    float edge = max(0.7 * pixelSize(), 0.016);
    // Along the lashes the line thickens outwards. The wing's lower edge carries on from the lower lid, and its upper
    // edge runs back from the tip until it meets the line.
    float lid = heights.x + 0.7 * max(uv.x - 1.0, 0.0);
    float fromTip = wingTip.x - uv.x;
    float lineTop = lid - mix(0.008, 0.062, smoothstep(0.0, 0.85, uv.x));
    float wingTop = wingTip.y + fromTip * (0.3 - 0.62 * fromTip) + 2.0 * max(0.6 - uv.x, 0.0);
    float wingBottom = wingTip.y + fromTip * (0.62 - 0.25 * fromTip);
    float top = higherOf(lineTop, wingTop, 0.05);
    float bottom = higherOf(lid + 0.01, wingBottom, 0.06);
    float line = max(within(top - uv.y, edge) - within(bottom - uv.y, edge), 0.0) * smoothstep(0.0, 0.06, fromTip);

    float smudge = within(abs(belowLid() - 0.015) - 0.012, 2.0 * edge) * smoothstep(0.4, 1.0, uv.x) * within(uv.x - 0.98, 0.05);
    float cover = max(line * smoothstep(-0.03, 0.2, uv.x), 0.35 * smudge);
    float light = min(0.5 + 0.6 * luma(pixelOf(_MainTex).rgb) / max(luma(skin), 0.01), 1.0);
    fragColor = vec4(tint * exposureOf(skin) * light, 0.85 * amount * cover);
}
