#include "adjust/shaders/lib/tone.glsl"
#include "core/shaders/lib/colour_cube.glsl"
#pragma neutral

strength float intensityExposure;
strength float intensityTemperature;
strength float intensityTone;
strength float intensityShadow;
strength float intensityHighlight;
strength float intensityLightSensation;
strength float intensityBrightness;
strength float intensityContrast;
strength float intensityVibrance;
strength float intensitySaturation;
strength float intensityFade;

float limited(float amount) {
    return clamp(amount, -1.2, 1.2);
}

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    vec3 colour = adjustExposure(original, limited(intensityExposure));
    colour = adjustWhiteBalance(colour, limited(intensityTemperature), limited(intensityTone));
    float grey = shadowsAndHighlights(luma(colour), limited(intensityShadow), limited(intensityHighlight));
    colour = withLuma(colour, lightSensation(grey, limited(intensityLightSensation)));
    colour = adjustBrightness(colour, limited(intensityBrightness));
    colour = adjustContrast(colour, limited(intensityContrast));
    colour = adjustVibrance(colour, limited(intensityVibrance));
    colour = adjustSaturation(colour, max(limited(intensitySaturation), -1.0));
    fragColor = cubeEntry(original, faded(colour, limited(intensityFade)));
}
