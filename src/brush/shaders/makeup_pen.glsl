// The four makeup pens, in the order in which makeup goes on.
#include "brush/shaders/lib/highlight.glsl"
#include "core/shaders/lib/colour.glsl"
#pragma neutral

constant(0, 1) int uIsSkinPenSkip;
constant(0, 1) int uIsColorPenSkip;
constant(0, 1) int uIsGlitterPenSkip;
constant(0, 1) int uIsGlossPenSkip;
strength float uSkinPenIntensity;
strength float uColorPenIntensity;
strength float uGlitterPenIntensity;
strength float uGlossPenIntensity;
strength vec4 uSkinPenHighLightColor;
strength vec4 uColorPenHighLightColor;
strength vec4 uGlitterPenHighLightColor;
strength vec4 uGlossPenHighLightColor;
uniform sampler2D uSkinPenBrushTexture;
uniform sampler2D uColorPenBrushTexture;
uniform sampler2D uGlitterPenBrushTexture;
uniform sampler2D uGlossPenBrushTexture;
uniform float uGlitterPenTextureDensity;
uniform sampler2D uInputTexture;
uniform sampler2D uSoftTexture;
uniform sampler2D uBlurTexture;
uniform sampler2D uGlitterTile;

// The paint at this pixel, with straight alpha.
vec4 paintOf(sampler2D layer) {
    vec4 paint = texture(layer, uv);
    return vec4(paint.rgb / max(paint.a, 1e-3), paint.a);
}

// Covers small unevenness, spares features, and draws the tone towards the paint's under the light that is there.
vec3 foundation(vec3 colour, vec3 paint) {
    vec3 apart = texture(uSoftTexture, uv).rgb - colour;
    vec3 even = colour + 0.7 * apart / (1.0 + 25.0 * dot(apart, apart));
    float light = luma(even) / max(luma(paint), 0.05);
    return mix(even, paint * light * (1.3 - 0.3 * min(light, 1.3)), 0.6);
}

// A pigment filters the light, so texture and shading stay.
vec3 pigment(vec3 colour, vec3 paint) {
    float grey = luma(colour);
    float sheen = grey * grey * grey * grey;
    return mix(colour, mix(paint * min(1.45 * grey, 1.0), vec3(grey), 0.6 * sheen), 0.85);
}

vec3 glitter(vec3 colour, vec3 paint) {
    // The tile's pixels are those of a picture 1080 high, but flakes never get so small that they vanish.
    float scale = max(min(targetSize.x, targetSize.y) / 1080.0, 0.75);
    vec2 flake = texture(uGlitterTile, gl_FragCoord.xy / (scale * vec2(textureSize(uGlitterTile, 0)))).rg;
    float present = clamp((0.12 + 0.95 * uGlitterPenTextureDensity - flake.y) * 12.0, 0.0, 1.0);
    float light = flake.x * present * (1.2 + 1.4 * luma(colour));
    vec3 binder = mix(colour, colour * paint * 1.1, 0.3);
    return mix(binder, mix(paint, vec3(1.0), min(light * light * 0.5, 1.0)), min(light, 1.0));
}

// A wet film deepens the colour, and mirrors the light where the surface is brighter than its surroundings.
vec3 gloss(vec3 colour, vec3 paint, float grey) {
    vec4 blurred = texture(uBlurTexture, uv);
    float raised = (0.5 * (grey + luma(texture(uSoftTexture, uv).rgb)) - luma(blurred.rgb)) * step(0.004, blurred.a);
    float shine = (0.26 + 0.7 * smoothstep(0.0, 0.11, raised)) * smoothstep(0.05, 0.6, grey);
    vec3 wet = colour * (0.85 + 0.15 * colour);
    return wet + (1.0 - wet) * paint * shine;
}

vec3 layered(vec3 below, vec3 made, vec4 paint, float intensity, vec4 highlight) {
    return highlighted(mix(below, min(made, 1.0), clamp(intensity, 0.0, 1.0) * paint.a), highlight, paint.a);
}

void main() {
    vec4 pixel = pixelOf(uInputTexture);
    vec3 colour = pixel.rgb;
    if (uIsSkinPenSkip == 0) {
        vec4 paint = paintOf(uSkinPenBrushTexture);
        vec3 made = foundation(colour, paint.rgb);
        colour = layered(colour, made, paint, uSkinPenIntensity, uSkinPenHighLightColor);
    }
    if (uIsColorPenSkip == 0) {
        vec4 paint = paintOf(uColorPenBrushTexture);
        vec3 made = pigment(colour, paint.rgb);
        colour = layered(colour, made, paint, uColorPenIntensity, uColorPenHighLightColor);
    }
    if (uIsGlitterPenSkip == 0) {
        vec4 paint = paintOf(uGlitterPenBrushTexture);
        vec3 made = glitter(colour, paint.rgb);
        colour = layered(colour, made, paint, uGlitterPenIntensity, uGlitterPenHighLightColor);
    }
    if (uIsGlossPenSkip == 0) {
        vec4 paint = paintOf(uGlossPenBrushTexture);
        vec3 made = gloss(colour, paint.rgb, luma(pixel.rgb));
        colour = layered(colour, made, paint, uGlossPenIntensity, uGlossPenHighLightColor);
    }
    fragColor = vec4(colour, pixel.a);
}
