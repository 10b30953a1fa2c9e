// Lays what was done to one picture over another.

uniform sampler2D unedited;
uniform sampler2D edited;

void main() {
    fragColor = pixelOf(_MainTex) + vec4(pixelOf(edited).rgb - pixelOf(unedited).rgb, 0.0);
}
