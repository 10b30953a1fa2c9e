uniform int useFaceMask;

void main() {
    fragColor = float(useFaceMask) * pixelOf(_MainTex);
}
