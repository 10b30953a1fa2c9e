#pragma neutral(_MainTex)

strength sampler2D shader;

const vec4 tint = vec4(1.0, 0.15, 0.2, 0.55);

void main() {
    vec4 pixel = pixelOf(_MainTex);
    fragColor = vec4(mix(pixel.rgb, tint.rgb, tint.a * texture(shader, uv).r), pixel.a);
}
