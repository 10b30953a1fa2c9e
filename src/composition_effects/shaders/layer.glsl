// One layer of a composition over its base. All colours have straight alpha.
#include "core/shaders/lib/blend.glsl"

uniform sampler2D u_sourceTexture;
uniform sampler2D u_baseTexure;
uniform sampler2D u_maskTexture;
constant(0, 1) int u_layerType;
constant(0, 1) int u_hasSourceTexture;

constant(0, 1) int u_hasTrs;
uniform mat4 u_mvMat;
uniform mat4 u_pMat;
uniform vec4 u_expansion;  // Left, up, right and down, in sizes of the source.
uniform float u_alpha;
uniform float u_mirrorEdge;

constant(0, 1) int u_hasBlend;
constant(0, 1) int u_hasBaseTexture;
constant(0, 27) int u_blendMode;
uniform float u_layerOpacity;

constant(0, 1) int u_hasMatte;
constant(0, 1) int u_enableMatte;
constant(0, 3) int u_matteMode;

// How much of the pixel lies in the unit square, for edges without steps.
float coverageOf(vec2 at) {
    vec2 inside = clamp(min(at, 1.0 - at) / max(fwidth(at), 1e-6) + 0.5, 0.0, 1.0);
    return inside.x * inside.y;
}

// Where the pixel's ray meets the source, and how much of it is there. Only the card's own plane enters, so a card
// that is scaled to no depth still draws.
vec3 hitOnCard() {
    vec4 near = u_pMat * vec4(2.0 * uv.x - 1.0, 1.0 - 2.0 * uv.y, -1.0, 1.0);
    vec3 right = u_mvMat[0].xyz, up = u_mvMat[1].xyz, middle = u_mvMat[3].xyz;
    vec3 normal = cross(right, up);
    vec3 hit = near.xyz * mat3(cross(up, middle), cross(middle, right), normal) * sign(dot(normal, middle));
    vec2 onCard = 0.5 + vec2(0.5, -0.5) * hit.xy / max(hit.z, 1e-20);
    vec2 at = mix(-u_expansion.xy, 1.0 + u_expansion.zw, onCard);
    float coverage = min(coverageOf(onCard), max(coverageOf(at), u_mirrorEdge));
    return hit.z > 1e-20 ? vec3(1.0 - abs(mod(at, 2.0) - 1.0), coverage) : vec3(0.0);
}

float matte() {
    vec4 mask = texture(u_maskTexture, uv);
    float passed = u_matteMode % 2 == 0 ? mask.a : mask.a * luma(mask.rgb);
    return u_matteMode < 2 ? passed : 1.0 - passed;
}

// An adjustment's source is the base with an effect on it, so the two are mixed, alpha included, and not stacked.
vec4 adjusted(vec4 base, vec4 source, float share) {
    if (u_blendMode == blendDissolve) share = dissolved(share, gl_FragCoord.xy);
    vec3 colour = mix(source.rgb, blended(u_blendMode, base.rgb, source.rgb), base.a);
    float alpha = mix(base.a, source.a, share);
    return vec4(mix(base.rgb, colour, alpha > 0.0 ? share * source.a / alpha : share), alpha);
}

void main() {
    vec3 hit = u_hasTrs == 1 ? hitOnCard() * vec3(1.0, 1.0, u_alpha) : vec3(uv, 1.0);
    vec4 source = texture(u_sourceTexture, hit.xy);
    float share = u_hasSourceTexture == 1 ? hit.z : 0.0;
    if (u_hasMatte == 1 && u_enableMatte == 1) share *= matte();
    if (u_hasBlend == 0) {
        fragColor = vec4(source.rgb, source.a * share);
        return;
    }
    share *= u_layerOpacity;
    vec4 base = u_hasBaseTexture == 1 ? texture(u_baseTexure, uv) : vec4(0.0);
    fragColor = u_layerType == 1 ? adjusted(base, source, share)
                                 : composited(u_blendMode, base, vec4(source.rgb, source.a * share), gl_FragCoord.xy);
}
