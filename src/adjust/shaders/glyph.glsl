// One character from its signed distance field, which stays crisp at any size (Green, "Improved Alpha-Tested
// Magnification for Vector Textures and Special Effects", 2007).

uniform sampler2D field;
uniform vec4 colour;
uniform float spreadPixels;  // How far from the outline the field reaches, on the target.
constant(0, 1) int shadow;

void main() {
    float inside = (texture(field, uv).r * 255.0 - 128.0) / 128.0;
    if (shadow == 1) {
        fragColor = vec4(0.0, 0.0, 0.0, 0.45 * colour.a * pow(clamp(1.0 + 1.1 * inside, 0.0, 1.0), 2.0));
    } else {
        fragColor = vec4(colour.rgb, colour.a * clamp(0.5 + inside * max(spreadPixels, 0.5), 0.0, 1.0));
    }
}
