// Tone and colour within a range of the picture. The ranges of tone look at each pixel alone, so they make no halos.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(u_inputTexture)

uniform sampler2D u_inputTexture;

const int shadowRange = 0, highlightRange = 1, skinRange = 2;
constant(0, 2) int u_colorRange;
constant(0, 1) int u_mapType;
constant(0, 1) int u_useRangeMap;
uniform float u_shadowMapParam;
uniform float u_highlightMapParam;
uniform sampler2D u_skinSegTexture;

constant(0, 1) int u_displayOriginalColor;
strength float u_displayRangeMap;
strength float u_displaySaturationSuppressionFactor;

strength float u_enableHighlight;
uniform float u_highlightParam;
strength float u_enableShadow;
uniform float u_shadowParam;
strength float u_enableLinearOps;
uniform float u_blackWhiteSlope;
uniform float u_blackWhiteBias;
uniform float u_exposure;
uniform float u_offsetIntensity;
strength float u_enableContrast;
uniform float u_contrastIntensity;
uniform float u_contrastPivot;

strength float u_enableSaturationSuppresion;
uniform float u_saturationSuppressionIntensity;
uniform float u_saturationSuppressionThreshold;
strength float u_enableSaturation;
uniform float u_saturationParam;
strength float u_enableTemperatureTint;
uniform vec3 u_temperatureTintRedVec3;
uniform vec3 u_temperatureTintGreenVec3;
uniform vec3 u_temperatureTintBlueVec3;
strength float u_enableLut;
uniform sampler2D u_lutTexture;
uniform float u_lutIntensity;
uniform float u_lutColorSample;
uniform float u_lutHorizontalGridNum;
uniform float u_lutVerticalGridNum;

// How much a pixel belongs to the range. Even the hard edge is wide, or lifting a range would turn tones over.
float rangeMap(vec3 colour) {
    float grey = luma(colour);
    // A blue sky is dark for its luma, but has no room left in its strongest channel.
    float fullness = max(grey, brightest(colour) * brightest(colour));
    float depth = u_colorRange == shadowRange      ? 1.0 - fullness / (0.775 + 0.25 * u_shadowMapParam)
                  : u_colorRange == highlightRange ? 1.0 - (1.0 - grey) / (0.25 + 0.25 * u_highlightMapParam)
                                                   : texture(u_skinSegTexture, uv).r;
    return u_mapType == 0 ? smoothstep(0.0, 1.0, depth) : max(depth, 0.0);
}

// Black and white stay where they are unless their own points or a positive offset move them.
float toned(float grey) {
    if (u_enableHighlightOn) grey += 1.2 * u_highlightParam * grey * grey * (1.0 - grey);
    if (u_enableShadowOn) grey *= exp2(-4.0 * u_shadowParam * (1.0 - grey) * (1.0 - grey) * (1.0 - grey));
    if (u_enableLinearOpsOn) {
        // Exposure multiplies light, which in encoded values is close to this power of it.
        grey = max(grey * u_blackWhiteSlope + u_blackWhiteBias, 0.0) * pow(u_exposure, 1.0 / 2.2);
        // A negative offset eases off towards black, so that it deepens shadows without closing them.
        float toe = u_offsetIntensity < 0.0 ? grey / (grey + 0.25) : 1.0;
        grey += 0.25 * u_offsetIntensity * toe * max(1.0 - grey, 0.0);
    }
    if (u_enableContrastOn) {
        float room = max(grey * (1.0 - grey), 0.0) / max(u_contrastPivot, 1.0 - u_contrastPivot);
        grey += u_contrastIntensity * (grey - u_contrastPivot) * room;
    }
    return grey;
}

// Opened shadows show their colour noise, most of all those that were darker than the threshold.
float suppressionAt(float grey) {
    float threshold = max(u_saturationSuppressionThreshold, 1e-3);
    return u_saturationSuppressionIntensity * (1.0 - smoothstep(threshold, 2.0 * threshold, grey));
}

vec3 lutSlice(vec2 redGreen, float blue) {
    float row = floor((blue + 0.5) / u_lutHorizontalGridNum);
    vec2 tile = vec2(blue - row * u_lutHorizontalGridNum, row);
    vec2 within = (redGreen + 0.5) / u_lutColorSample;
    return texture(u_lutTexture, (tile + within) / vec2(u_lutHorizontalGridNum, u_lutVerticalGridNum)).rgb;
}

vec3 lookedUp(vec3 colour) {
    vec3 cell = clamp(colour, 0.0, 1.0) * (u_lutColorSample - 1.0);
    return mix(lutSlice(cell.rg, floor(cell.b)), lutSlice(cell.rg, ceil(cell.b)), fract(cell.b));
}

vec3 balanced(vec3 colour) {
    mat3 rows = mat3(u_temperatureTintRedVec3, u_temperatureTintGreenVec3, u_temperatureTintBlueVec3);
    return fromLinear(clamp(toLinear(colour) * rows, 0.0, 1.0));
}

void main() {
    vec4 pixel = texture(u_inputTexture, uv);
    float grey = luma(pixel.rgb);
    float share = u_useRangeMap == 1 ? rangeMap(pixel.rgb) : 1.0;

    vec3 colour = withLuma(pixel.rgb, mix(grey, toned(grey), share));
    if (u_enableSaturationSuppresionOn) colour = mix(colour, vec3(luma(colour)), share * suppressionAt(grey));
    if (u_enableSaturationOn) colour = mix(vec3(luma(colour)), colour, mix(1.0, u_saturationParam, share));
    if (u_enableTemperatureTintOn) colour = mix(colour, balanced(colour), share);
    if (u_enableLutOn) colour = mix(colour, lookedUp(colour), share * u_lutIntensity);

    if (u_displayOriginalColor == 1) colour = pixel.rgb;
    if (u_displayRangeMapOn) colour = vec3(rangeMap(pixel.rgb));
    if (u_displaySaturationSuppressionFactorOn) colour = vec3(suppressionAt(grey));
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
