// Lays the blurred picture over the sharp one wherever there is blur, and never over the subject. How much is blurred
// is in the kernel's radius: mixing by it as well would leave a ghost of the sharp picture in the blur. A radius of a
// pixel or two is faded in, since the blurred picture was drawn smaller and would show as a step.
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
uniform sampler2D u_bokehTex;
uniform sampler2D u_subjectMask;
/// The widest radius of the blur, in pixels of the picture.
strength float u_blurRadius;

void main() {
    vec4 picture = pixelOf(u_inputTexture);
    vec4 blurred = texture(u_bokehTex, uv);
    float fadeIn = clamp(0.5 * blurred.a * u_blurRadius, 0.0, 1.0);
    float share = smoothstep(0.0, 0.15, blurred.a) * fadeIn * (1.0 - texture(u_subjectMask, uv).r);
    fragColor = vec4(mix(picture.rgb, blurred.rgb, share), picture.a);
}
