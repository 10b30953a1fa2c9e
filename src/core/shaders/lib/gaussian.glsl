// One axis of a Gaussian blur. `texel` is one pixel along that axis and `sigma` is in pixels. Each tap lies between
// two pixels, so that the linear filter reads both at once, and the weights come from Turkowski's recurrence
// ("Incremental Computation of the Gaussian", GPU Gems 3) instead of an exponential each.
vec4 gaussian(sampler2D picture, vec2 at, vec2 texel, float sigma) {
    const float maxPairs = 64.0;
    float ratio = exp(-0.5 / max(sigma * sigma, 0.04));
    float ratioStep = ratio * ratio;
    float weight = 1.0;
    vec4 sum = textureLod(picture, at, 0.0);
    float total = 1.0;
    float pairs = min(ceil(1.5 * sigma), maxPairs);
    for (float pair = 0.0; pair < pairs; ++pair) {
        float near = weight * ratio;
        ratio *= ratioStep;
        weight = near * ratio;
        ratio *= ratioStep;
        float both = near + weight;
        vec2 offset = (2.0 * pair + 1.0 + weight / both) * texel;
        sum += both * (textureLod(picture, at - offset, 0.0) + textureLod(picture, at + offset, 0.0));
        total += 2.0 * both;
    }
    return sum / total;
}
