// One axis of a small Gaussian blur of the skin map, with its taps as the script counts them.

constant(0, 1) int vertical;
uniform float u_sampleX;  // Taps on either side; a fraction gives the last one a share of its weight.
uniform float u_sigmaX;   // Sigma and the tap spacing are in texture coordinates of their axis.
uniform float u_stepX;
uniform float u_sampleY;
uniform float u_sigmaY;
uniform float u_stepY;

const float mostTaps = 16.0;

void main() {
    float samples = min(vertical == 1 ? u_sampleY : u_sampleX, mostTaps);
    float sigma = vertical == 1 ? u_sigmaY : u_sigmaX;
    float spacing = vertical == 1 ? u_stepY : u_stepX;
    vec2 step = vertical == 1 ? vec2(0.0, spacing) : vec2(spacing, 0.0);
    vec4 sum = texture(_MainTex, uv);
    float total = 1.0;
    for (float tap = 1.0; tap <= mostTaps; ++tap) {
        float share = clamp(samples - tap + 1.0, 0.0, 1.0);
        float away = tap * spacing / max(sigma, 1e-6);
        float weight = share * exp(-0.5 * away * away);
        sum += weight * (texture(_MainTex, uv + tap * step) + texture(_MainTex, uv - tap * step));
        total += 2.0 * weight;
    }
    fragColor = sum / total;
}
