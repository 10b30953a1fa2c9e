// Unfiltered, so that a crop that is cut and pasted back is exact.

void main() {
    ivec2 size = textureSize(_MainTex, 0);
    fragColor = texelFetch(_MainTex, min(ivec2(uv * vec2(size)), size - 1), 0);
}
