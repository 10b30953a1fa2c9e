// An unsharp mask on luma that hardly goes beyond the tones of a pixel's neighbours, so edges get steeper without ringing.
#include "composition_effects/shaders/lib/tapped_luma.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;
uniform sampler2D u_blurMidTexture;
strength float u_strength;
uniform float u_sampleY;
uniform float u_dy;

// Enough for the crest of a fine texture to rise, and too little to be seen as a line beside an edge.
const float mostOvershoot = 3.0 / 255.0;

float lumaAt(vec2 offset) {
    return luma(textureLod(u_inputTexture, uv + offset, 0.0).rgb);
}

void main() {
    float radius = u_sampleY * u_dy;
    vec4 pixel = texture(u_inputTexture, uv);
    float own = luma(pixel.rgb);
    float wanted = own + u_strength * (own - tappedLuma(u_blurMidTexture, vec2(0.0, radius), u_sampleY));

    vec2 reach = max(0.7 * radius * targetSize.y, 1.0) / targetSize;
    vec4 around = vec4(lumaAt(vec2(reach.x, 0.0)), lumaAt(vec2(-reach.x, 0.0)), lumaAt(vec2(0.0, reach.y)),
                       lumaAt(vec2(0.0, -reach.y)));
    float within = clamp(wanted, min(darkest(around.xyz), min(around.w, own)), max(brightest(around.xyz), max(around.w, own)));
    float beyond = wanted - within;
    float change = within + beyond * mostOvershoot / (mostOvershoot + abs(beyond)) - own;
    fragColor = vec4(pixel.rgb + (radius > 0.0 ? change : 0.0), pixel.a);
}
