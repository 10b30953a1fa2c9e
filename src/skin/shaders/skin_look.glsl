// Skin as a small, friendly camera renders it: a little lighter and rosier than it is.
#pragma neutral(_MainTex)

strength float skinMaskAlpha;
uniform sampler2D skinMask;

const vec3 lift = vec3(0.17, 0.11, 0.1);

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float amount = clamp(skinMaskAlpha, 0.0, 3.0) * texture(skinMask, uv).r;
    fragColor = vec4(pixel.rgb + amount * lift * pixel.rgb * (1.0 - pixel.rgb), pixel.a);
}
