// How every shader of a makeup layer begins. face_patch.h says what `uv` and `heights` are on each kind of patch.

#include "core/shaders/lib/face_regions.glsl"
#include "makeup/shaders/lib/complexion.glsl"

uniform float amount;
uniform vec3 tint;

#pragma vertex

uniform vec2 probes[7];
out vec4 heights;
flat out vec3 skin;
flat out vec3 bareLips;

void main() {
    uv = texCoord.xy;
    heights = vec4(normal, texCoord.z);
    vec2 spread = 0.025 * (probes[1] - probes[0]);
    skin = 0.25 * (toneAt(probes[0], spread) + toneAt(probes[1], spread) + toneAt(probes[2], spread) +
                   toneAt(probes[3], spread));
    spread *= 0.3;
    bareLips = (toneAt(probes[4], spread) + toneAt(probes[5], spread) + toneAt(probes[6], spread)) / 3.0;
    place(vec4(2.0 * position.x - 1.0, 1.0 - 2.0 * position.y, 0.0, 1.0));
}

#pragma fragment

in vec4 heights;
flat in vec3 skin;
flat in vec3 bareLips;

// The size of a pixel in the patch's units, which no edge may be sharper than.
float pixelSize() {
    return length(vec2(dFdx(uv.y), dFdy(uv.y)));
}
