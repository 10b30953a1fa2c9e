// Smooths the growth of the blur along one axis. The larger of the smoothed and the own amount is kept, so that the
// backdrop stays blurred right up to the subject instead of sharpening around it. Where a measured depth decides
// alone, no mask keeps the subject sharp afterwards, so what is in focus keeps its own amount.
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_sample;
uniform float smoothIns;
uniform int u_depthDecides;
constant(0, 1) int u_alongHeight;

const float mostTaps = 12.0;

void main() {
    vec2 axis = u_alongHeight == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
    float own = texture(u_inputTexture, uv).r;
    float taps = min(ceil(3.0 * u_sample), mostTaps);
    float radius = smoothIns * min(targetSize.x, targetSize.y);
    float spread = max(radius / 2.5, 1e-3);
    vec2 step = axis * radius / max(taps, 1.0) / targetSize;
    vec2 sum = vec2(own, 1.0);
    for (float tap = 1.0; tap <= taps; ++tap) {
        float offset = tap * radius / taps;
        float weight = exp(-0.5 * offset * offset / (spread * spread));
        sum += weight * vec2(texture(u_inputTexture, uv + tap * step).r + texture(u_inputTexture, uv - tap * step).r,
                             2.0);
    }
    float widened = max(sum.x / sum.y, own);
    if (u_depthDecides == 1) widened = mix(own, widened, smoothstep(0.02, 0.12, own));
    fragColor = vec4(vec3(widened), 1.0);
}
