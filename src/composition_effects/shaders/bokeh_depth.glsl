// Brings the app's depth map to the working size. A video's depth flickers from frame to frame, in its fine detail
// far more than in its broad shapes, so for a video only the broad shapes are kept.
uniform sampler2D depthTex;
uniform float is_video;

void main() {
    float depth = texture(depthTex, uv).r;
    if (is_video > 0.5) {
        vec2 spread = 1.5 / targetSize;
        depth = 0.5 * depth + 0.125 * (texture(depthTex, uv + spread).r + texture(depthTex, uv - spread).r +
                                       texture(depthTex, uv + vec2(spread.x, -spread.y)).r +
                                       texture(depthTex, uv - vec2(spread.x, -spread.y)).r);
    }
    fragColor = vec4(vec3(depth), 1.0);
}
