#pragma neutral(_MainTex)

strength float eyeDetailIntensity;
constant(0, 1) int useMask;
uniform sampler2D brightened;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    fragColor = useMask == 1 ? mix(pixel, pixelOf(brightened), clamp(eyeDetailIntensity, 0.0, 1.0)) : pixel;
}
