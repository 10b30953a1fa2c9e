// The foot of the fill's pyramid: the small picture where it is free of paint, and nothing elsewhere.

uniform sampler2D brushTexture;
strength sampler2D avoid;

void main() {
    // Any paint at all spoils a pixel, since part of the object would be averaged into it.
    vec2 reach = 0.45 / targetSize;
    vec2 across = vec2(reach.x, -reach.y);
    float paint = texture(brushTexture, uv).a + texture(brushTexture, uv + reach).a + texture(brushTexture, uv - reach).a +
                  texture(brushTexture, uv + across).a + texture(brushTexture, uv - across).a;
    bool known = paint < 0.02 && !(avoidOn && texture(avoid, uv).r > 0.5);
    fragColor = known ? vec4(pixelOf(_MainTex).rgb, 1.0) : vec4(0.0);
}
