uniform vec2 canvasSize;
uniform vec2 centre;
uniform vec2 radii;  // Inner and outer, in canvas pixels.
uniform vec4 colour;

void main() {
    float fromCentre = length((uv - centre) * canvasSize);
    float ring = clamp(min(fromCentre - radii.x, radii.y - fromCentre) + 0.5, 0.0, 1.0);
    fragColor = vec4(colour.rgb, ring * min(colour.a, 1.0));
}
