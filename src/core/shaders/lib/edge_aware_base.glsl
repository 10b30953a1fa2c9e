// A pixel's luma, taken apart.
struct Layers {
    float base;    // With local detail smoothed away and the edges between things kept.
    float detail;  // What was smoothed away, fading out next to such edges, where boosting it would draw a halo.
};

// `fit` comes from addEdgeAwareFit, and holds the line from luma to base that fits each neighbourhood.
Layers layersOf(sampler2D fit, vec2 at, float grey) {
    vec2 line = texture(fit, at).rg;
    float base = line.x * (grey - 0.5) + line.y + 0.5;
    return Layers(base, (grey - base) * (1.0 - line.x));
}
