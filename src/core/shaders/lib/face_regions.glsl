// Soft regions of the standard face (core/face/standard_face.h), from 0 outside to 1 inside. They take a point in face
// units: the eyes are at (-0.5, 0) and (0.5, 0), the nose's tip at (0, 0.55), the mouth at (0, 1.08) and the chin at
// (0, 1.82). Each ...Distance is negative inside, for growing a region or softening it differently.

vec2 faceUnits(vec2 faceUv) {
    return (faceUv - vec2(0.5, 0.3)) / 0.22;
}

// The same place on the right half, for shapes that both halves have.
vec2 mirrored(vec2 at) {
    return vec2(abs(at.x), at.y);
}

// Goes from 1 to 0 between `softness` inside an outline and as far outside it.
float within(float outside, float softness) {
    return 1.0 - smoothstep(-softness, softness, outside);
}

// A bell over an ellipse, which reaches 0 at its rim. `lean` is the slope of its long axis.
float blob(vec2 at, vec2 centre, vec2 radii, float lean) {
    vec2 offset = at - centre;
    offset = vec2(offset.x, offset.y - lean * offset.x) / radii;
    float bell = max(1.0 - dot(offset, offset), 0.0);
    return bell * bell;
}

// Between two parabolas that meet `halfWidth` to either side of the origin.
float almondDistance(vec2 at, float halfWidth, float above, float below) {
    float arch = max(1.0 - at.x * at.x / (halfWidth * halfWidth), 0.0);
    float vertical = max(-at.y - above * arch, at.y - below * arch);
    float beyond = abs(at.x) - halfWidth;
    return beyond > 0.0 ? length(vec2(beyond, at.y)) : vertical;
}

float faceDistance(vec2 at) {
    vec2 share = abs(at) / vec2(1.12, at.y > 0.0 ? 1.82 : 1.1);
    // The forehead is squarer than the jaw.
    return 1.12 * (sqrt(share.x * share.x + share.y * share.y * (at.y > 0.0 ? 1.0 : share.y)) - 1.0);
}

float eyeDistance(vec2 at) {
    return almondDistance(mirrored(at) - vec2(0.5, 0.0), 0.225, 0.09, 0.063);
}

float browDistance(vec2 at) {
    float x = clamp(abs(at.x), 0.21, 0.9);
    float fromArch = x - 0.55;
    float middle = -0.33 + fromArch * fromArch * (fromArch < 0.0 ? 0.42 : 0.88);
    return distance(mirrored(at), vec2(x, middle)) - 0.048 * min((0.92 - x) / 0.26, 1.0);
}

// The lips with the opening between them.
float mouthDistance(vec2 at) {
    float cupidsBow = 0.025 * max(1.0 - abs(at.x) / 0.1, 0.0);
    return almondDistance(at - vec2(0.0, 1.08), 0.42, 0.14 - cupidsBow, 0.18);
}

// Narrow here, but the mesh stretches it over all of an open mouth.
float mouthOpeningDistance(vec2 at) {
    return almondDistance(at - vec2(0.0, 1.08), 0.36, 0.02, 0.02);
}

// Fades out towards the jaw and the hairline, and is 0 on them.
float faceOval(vec2 at) {
    return within(faceDistance(at) + 0.08, 0.08);
}

float eyeRegion(vec2 at) {
    return within(eyeDistance(at) + 0.005, 0.015);
}

float browRegion(vec2 at) {
    return within(browDistance(at) - 0.01, 0.04);
}

float mouthOpeningRegion(vec2 at) {
    return within(mouthOpeningDistance(at) + 0.002, 0.004);
}

float lipsRegion(vec2 at) {
    return within(mouthDistance(at), 0.02) * (1.0 - mouthOpeningRegion(at));
}

// The oval without eyes, lashes, brows, nostrils and mouth.
float skinRegion(vec2 at) {
    float features = min(min(eyeDistance(at) - 0.05, browDistance(at) - 0.02), mouthDistance(at) - 0.02);
    float nostrils = min(2.0 * blob(mirrored(at), vec2(0.14, 0.655), vec2(0.13, 0.08), 0.0), 1.0);
    return faceOval(at) * (1.0 - within(features, 0.04)) * (1.0 - nostrils);
}
