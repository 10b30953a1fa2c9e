// The coefficients of He, Sun and Tang, "Guided Image Filtering", 2010, with the luma as its own guide.

uniform float edgeContrast;

void main() {
    vec2 moments = pixelOf(_MainTex).rg;
    float variance = max(moments.y - moments.x * moments.x, 0.0);
    float slope = variance / (variance + edgeContrast * edgeContrast);
    fragColor = vec4(slope, moments.x * (1.0 - slope), 0.0, 1.0);
}
