// Where a pixel of an eye patch lies, in eye widths.

float aboveLid() {
    return heights.x - uv.y;
}

float belowLid() {
    return uv.y - heights.y;
}

// 0 on the eyeball.
float offEyeball() {
    float beyondCorners = max(-uv.x, uv.x - 1.0);
    return smoothstep(-0.5, 1.0, max(max(aboveLid(), belowLid()), beyondCorners) / max(pixelSize(), 0.025));
}

// The upper lid up to the brow and a narrow band under the eye, fading outwards from the lashes.
float socket() {
    float reach = clamp(0.9 * (heights.x - heights.z), 0.3, 0.55) * mix(0.7, 1.0, smoothstep(0.0, 0.8, uv.x));
    // Past the outer corner the colour is swept up towards the tail of the brow.
    float lift = 0.5 * max(uv.x - 0.95, 0.0);
    float fromLashes = max((aboveLid() - lift) / reach, (belowLid() + lift) / mix(0.08, 0.22, smoothstep(0.1, 0.9, uv.x)));
    float along = smoothstep(-0.2, 0.25, uv.x) * (1.0 - smoothstep(0.95, 1.5, uv.x));
    return (1.0 - smoothstep(0.25, 1.0, fromLashes)) * along * offEyeball() * mix(0.6, 1.0, within(-aboveLid() - 0.05, 0.1));
}

// The roll under the eye: 0 at the lower lashes and 1 in the fold beneath it.
float acrossRoll() {
    float arch = uv.x * (1.15 - uv.x) / 0.33;
    return belowLid() / (0.1 + 0.1 * max(arch, 0.0));
}

// On a patch of either kind: 1 between the lids.
float betweenLids(float softness) {
    return smoothstep(0.0, max(softness, pixelSize()), min(-aboveLid(), -belowLid()));
}
