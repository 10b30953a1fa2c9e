// One axis of a blur of four slots' masks at once, each by its own blur size.
#pragma neutral(_MainTex)

constant(0, 1) int group;
constant(1, 6) int pairs;  // Of taps; a narrow blur needs fewer.
uniform vec2 axis;
uniform float widest;  // As a fraction of the shorter side; 0 leaves the blur sizes as they are.
uniform float blurSizeVector[8];
strength float softenedVector[8];  // The blur sizes of the slots that have an adjustment; 0 for the others.

// A blur size of 1 gives a sigma of this fraction of the shorter side.
const float sigmaPerBlurSize = 0.01;

void main() {
    int first = 4 * group;
    vec4 sizes = vec4(softenedVector[first], softenedVector[first + 1], softenedVector[first + 2],
                      softenedVector[first + 3]);
    float shortSide = min(targetSize.x, targetSize.y);
    vec4 sizeLimit = vec4(widest > 0.0 ? widest / sigmaPerBlurSize : 1e6);
    vec4 sigma = clamp(sizes, vec4(0.0), sizeLimit) * sigmaPerBlurSize * shortSide;
    // The taps are spread for the widest of the four; a narrower mask weights the nearer ones.
    float spacing = max(max(sigma.x, sigma.y), max(sigma.z, sigma.w)) * 2.5 / float(pairs);
    vec4 falloff = -0.5 * spacing * spacing / max(sigma * sigma, 1e-6);
    vec4 sum = pixelOf(_MainTex);
    vec4 total = vec4(1.0);
    for (float pair = 1.0; pair <= float(pairs); ++pair) {
        vec4 weight = exp(falloff * pair * pair);
        vec2 offset = axis * pair * spacing / targetSize;
        sum += weight * (textureLod(_MainTex, uv - offset, 0.0) + textureLod(_MainTex, uv + offset, 0.0));
        total += 2.0 * weight;
    }
    fragColor = sum / total;
}
