// Recovers the scene behind the haze as He, Sun and Tang do (see dark_channel.glsl), with two restraints. Skin and
// grey things have a dark channel without any haze, so a weak one counts for less. And what is brighter than the air
// light is left alone instead of being pushed into white.
#include "core/shaders/lib/colour.glsl"
#include "core/shaders/lib/noise.glsl"

uniform sampler2D u_inputTexture;
uniform sampler2D u_darkChannelTex;
uniform sampler2D u_airLightTex;
uniform float u_dehazeParam;

void main() {
    vec4 pixel = pixelOf(u_inputTexture);
    vec3 air = texelFetch(u_airLightTex, ivec2(0), 0).rgb;
    float haze = min(pixelOf(u_darkChannelTex).a / darkest(air), 1.0);
    float transmission = 1.0 - 0.6 * u_dehazeParam * haze * haze;
    vec3 colour = pixel.rgb - max(air - pixel.rgb, 0.0) * (1.0 / transmission - 1.0);
    fragColor = vec4(dithered(colour, gl_FragCoord.xy), pixel.a);
}
