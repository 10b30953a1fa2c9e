// The colour of the haze: the mean of the pixels whose dark channel lies above the threshold, the haziest counting by
// far the most. It is white for a picture without any, and changes smoothly from one video frame to the next.

uniform sampler2D u_inputTexture;
uniform float u_airLightThreshold;

void main() {
    const float tapsAcross = 64.0;
    vec4 sum = vec4(1e-4);
    for (float y = 0.5; y < tapsAcross; ++y) {
        for (float x = 0.5; x < tapsAcross; ++x) {
            vec4 pixel = textureLod(u_inputTexture, vec2(x, y) / tapsAcross, 0.0);
            float haze = max(pixel.a - u_airLightThreshold, 0.0) / (1.0 - u_airLightThreshold);
            haze *= haze;
            haze *= haze;
            sum += haze * haze * vec4(pixel.rgb, 1.0);
        }
    }
    fragColor = sum / sum.a;
}
