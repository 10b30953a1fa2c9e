// How a face bends and shades a picture that is laid over it. Red and green are how far to look aside, in picture
// space around 0.5; blue is how much darker it gets.

#pragma vertex
uniform mat4 uMVP;
out vec3 relief;

// In face units: how far the image is pushed outwards where the surface turns away, so that it bulges with the face.
const float bulge = 0.2;

void main() {
    vec4 device = uMVP * vec4(position, 1.0);
    vec2 aside = (uMVP * vec4(-bulge * normal.xy, 0.0, 0.0)).xy;
    relief = vec3(0.5 * vec2(aside.x, -aside.y), 1.0 - normal.z);
    place(vec4(device.xy, 0.0, device.w));
}

#pragma fragment
uniform sampler2D uFaceSeg;
uniform sampler2D uTeethSeg;
uniform mat4 uFaceSegMVP;
uniform mat4 uTeethSegMVP;
uniform float uFaceSegDetected;
uniform float uTeethSegDetected;
uniform vec2 pictureSize;
uniform float intensity;
in vec3 relief;

float maskAt(sampler2D mask, mat4 warp) {
    return texture(mask, (warp * vec4(pictureUv() * pictureSize, 0.0, 1.0)).xy).r;
}

void main() {
    float onFace = mix(1.0, maskAt(uFaceSeg, uFaceSegMVP), uFaceSegDetected);
    float inMouth = uTeethSegDetected * maskAt(uTeethSeg, uTeethSegMVP);
    fragColor = vec4(0.5 + relief.xy, max(relief.z, inMouth), intensity * onFace);
}
