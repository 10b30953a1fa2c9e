// A rectangle of the source, top row first as the node reads it. Scripts ask for that with "flip", which textures here
// have no need of.

uniform vec4 sourceRect;

void main() {
    fragColor = texture(_MainTex, sourceRect.xy + uv * sourceRect.zw);
}
