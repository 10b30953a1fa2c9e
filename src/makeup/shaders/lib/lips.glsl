// High on lips, lower on skin, and lowest on teeth.
float rosiness(vec3 colour) {
    vec3 hue = chromaticity(colour);
    return hue.r - 1.6 * hue.g + 0.6 * hue.b;
}

// How much of the pixel is lip. The landmarks give the shape; near the opening, the colour tells lip from tooth.
float lipCover(vec3 pixel) {
    float edge = max(pixelSize(), 0.016);
    float outside = max(heights.x - uv.y, uv.y - heights.w);
    float cover = within(outside, 1.4 * edge) * smoothstep(-0.01, 0.09, min(uv.x, 1.0 - uv.x));

    float inOpening = min(uv.y - heights.y, heights.z - uv.y);
    float parted = smoothstep(0.02, 0.045, heights.z - heights.y);
    float pale = 1.0 - smoothstep(0.3, 0.6, rosiness(pixel) / max(rosiness(bareLips), 0.01));
    float teeth = pale * smoothstep(0.7, 1.0, luma(pixel) / max(luma(bareLips), 0.01)) * smoothstep(-0.05, -0.015, inOpening);
    return cover * (1.0 - parted * max(within(-inOpening, 0.8 * edge), teeth));
}
