#pragma neutral(_MainTex)

strength sampler2D mask;

void main() {
    fragColor = pixelOf(_MainTex) * vec4(1.0, 1.0, 1.0, 1.0 - texture(mask, uv).a);
}
