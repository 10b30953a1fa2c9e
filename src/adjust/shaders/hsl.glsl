#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"
#pragma neutral(_MainTex)

// Hue in degrees, saturation and brightness in percent.
strength vec3 hsl_param_0;  // Red
strength vec3 hsl_param_1;  // Orange
strength vec3 hsl_param_2;  // Yellow
strength vec3 hsl_param_3;  // Green
strength vec3 hsl_param_4;  // Blue
strength vec3 hsl_param_5;  // Purple
strength vec3 hsl_param_6;  // Skin, whose hue has a unit of its own.

const float skinHueDegrees = 28.0;

// Each colour hands over to the next across a range of hues, so the shares always add up to one.
vec3 shiftAt(float hue) {
    vec3 shift = mix(hsl_param_0, hsl_param_1, smoothstep(0.0, 21.0, hue));
    shift = mix(shift, hsl_param_2, smoothstep(33.0, 56.0, hue));
    shift = mix(shift, hsl_param_3, smoothstep(62.0, 105.0, hue));
    shift = mix(shift, hsl_param_4, smoothstep(150.0, 200.0, hue));
    shift = mix(shift, hsl_param_5, smoothstep(242.0, 278.0, hue));
    return mix(shift, hsl_param_0, smoothstep(305.0, 350.0, hue));
}

void main() {
    vec4 pixel = pixelOf(_MainTex);
    float hue = hueOf(pixel.rgb);
    vec3 shift = shiftAt(hue);
    if (hsl_param_6On) shift += skinLikeness(pixel.rgb) * hsl_param_6 * vec3(skinHueDegrees, 1.0, 1.0);

    float chroma = brightest(pixel.rgb) - darkest(pixel.rgb);
    vec3 colour = darkest(pixel.rgb) + chroma * colourOfHue(hue + shift.x);
    colour = clamp(mix(vec3(luma(colour)), colour, clamp(1.0 + shift.y / 100.0, 0.0, 4.0)), 0.0, 1.0);

    // Near grey the hue is mostly noise, so brightness follows it only as colour appears.
    float lift = clamp(shift.z / 100.0, -0.6, 0.6) * (1.0 - (1.0 - chroma) * (1.0 - chroma));
    colour += lift * colour * (lift > 0.0 ? 1.6 - 1.4 * colour : vec3(1.0));
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
