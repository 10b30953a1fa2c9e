// The layer as it was before the stroke, with the stroke painted over it or erased from it.

constant(0, 2) int brushMode;  // Paint, erase, reset.
constant(0, 1) int marksOnly;  // 1: the layer only says where the stroke is, and its reader goes by the mode.
constant(0, 1) int maskMode;   // 1: the stroke's texture is a grey matte of any size, with its edge at the threshold.
uniform float threshold;
uniform vec3 colorRGB;
uniform float colorA;
uniform sampler2D layerTexture;
uniform sampler2D strokeTexture;

void main() {
    const float edgeSoftness = 0.3;
    float coverage = maskMode == 0
        ? pixelOf(strokeTexture).r
        : smoothstep(threshold - edgeSoftness, threshold + edgeSoftness, texture(strokeTexture, uv).r);
    bool paints = brushMode == 0 || marksOnly == 1;
    vec4 paint = paints ? vec4(clamp(colorRGB, 0.0, 1.0), 1.0) : vec4(0.0);
    float opacity = paints ? clamp(colorA, 0.0, 1.0) : 1.0;
    fragColor = mix(pixelOf(layerTexture), paint, coverage * opacity);
}
