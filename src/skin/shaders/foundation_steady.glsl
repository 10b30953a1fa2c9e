// The eyes, brows and lips that foundation has to spare, steadied against the jitter of landmarks in a video.

constant(0, 1) int pictureIsNew;
strength sampler2D maskbefore;
uniform float ratio;

void main() {
    vec2 face = pixelOf(_MainTex).rg;
    float features = max(face.g - face.r, 0.0);
    if (pictureIsNew == 1 && maskbeforeOn) features = mix(features, pixelOf(maskbefore).r, ratio);
    fragColor = vec4(features);
}
