// Evens out the kernel's result by about half the distance between its taps. Each pixel spreads its taps by a
// slightly different radius, which hides their pattern but leaves a fine grain wherever the blurred picture has
// structure; a second look around every pixel at that scale averages the grain away. What is sharp is not taken into
// the blur around it, and what is sharp itself stays as it is. The taps read whole texels: a filtered read between a
// sharp texel and a blurred one would carry the sharp colour in at the blurred one's weight.
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
strength float u_tapSpacing;

void main() {
    vec4 own = texture(u_inputTexture, uv);
    vec2 step = vec2(u_tapSpacing * own.a);
    vec4 sum = vec4(own.rgb, 1.0);
    for (float corner = 0.0; corner < 8.0; ++corner) {
        float angle = 0.392699 + 0.785398 * corner;
        vec2 at = clamp(gl_FragCoord.xy + step * vec2(cos(angle), sin(angle)), vec2(0.0), targetSize - 1.0);
        vec4 tap = texelFetch(u_inputTexture, ivec2(at), 0);
        sum += tap.a * vec4(tap.rgb, 1.0);
    }
    fragColor = vec4(sum.rgb / sum.a, own.a);
}
