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

void main() {
    vec3 original = cubeColour(gl_FragCoord.xy);
    ToneAmounts amounts = ToneAmounts(intensityExposure, intensityTemperature, intensityTone, intensityShadow,
                                      intensityHighlight, intensityLightSensation, intensityBrightness,
                                      intensityContrast, intensityVibrance, intensitySaturation, intensityFade);
    fragColor = cubeEntry(original, toned(original, amounts));
}
