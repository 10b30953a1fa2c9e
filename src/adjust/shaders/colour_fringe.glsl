// Moves red one way and blue the other, as a cheap lens does.
#pragma neutral(_MainTex)

strength float offset_x;  // -0.2 to 0.2.
strength float offset_y;

const float shortSidesPerOffset = 0.04;

void main() {
    vec2 shift = shortSidesPerOffset * vec2(offset_x, offset_y) * min(targetSize.x, targetSize.y) / targetSize;
    vec4 pixel = pixelOf(_MainTex);
    fragColor = vec4(texture(_MainTex, uv - shift).r, pixel.g, texture(_MainTex, uv + shift).b, pixel.a);
}
