#include "skin/shaders/lib/retouch.glsl"
#pragma neutral(_MainTex)

strength float whitenIntensity;
uniform sampler2D skinMask;

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float amount = bounded(whitenIntensity) * texture(skinMask, uv).r;
    fragColor = vec4(pixel.rgb + whitenSkin(pixel.rgb, amount), pixel.a);
}
