// How a shader on the 3D face mesh begins, after it has defined `mvp` as its matrix. `uv` is in face units.

#include "core/shaders/lib/face_regions.glsl"
#include "makeup/shaders/lib/complexion.glsl"

#pragma vertex

out vec3 facing;
flat out vec3 skin;

vec2 inPicture(vec2 onFace) {
    return 0.5 + vec2(0.5, -0.5) * (mvp * vec4(onFace.x, -onFace.y, 0.0, 1.0)).xy;
}

void main() {
    uv = faceUnits(texCoord.xy);
    facing = normal;
    vec2 left = inPicture(vec2(-0.55, 0.55)), right = inPicture(vec2(0.55, 0.55));
    vec2 spread = 0.03 * (right - left);
    skin = (toneAt(left, spread) + toneAt(right, spread) + toneAt(inPicture(vec2(0.0, 0.35)), spread)) / 3.0;
    place(mvp * vec4(position, 1.0));
}

#pragma fragment

in vec3 facing;
flat in vec3 skin;
