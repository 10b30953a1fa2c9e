// Where on the standard face each retouch belongs, from 0 to 1. They take a point in face units.
#include "core/shaders/lib/face_regions.glsl"

// A blob with a level top.
float plateau(vec2 at, vec2 centre, vec2 radii, float lean) {
    return smoothstep(0.0, 0.6, blob(at, centre, radii, lean));
}

// With the lashes.
float eyeZone(vec2 at) {
    return within(eyeDistance(at) - 0.02, 0.035);
}

float pouchZone(vec2 at) {
    return plateau(mirrored(at), vec2(0.48, 0.2), vec2(0.42, 0.25), 0.08) * smoothstep(0.02, 0.08, eyeDistance(at));
}

// From the wing of the nose down past the corner of the mouth.
float foldZone(vec2 at) {
    float fold = plateau(mirrored(at).yx, vec2(0.87, 0.48), vec2(0.5, 0.22), 0.42);
    return fold * smoothstep(0.01, 0.08, mouthDistance(at)) * smoothstep(0.26, 0.36, abs(at.x));
}

// A ring around the lips that stays clear of the nose.
float perioralZone(vec2 at) {
    float fromLips = mouthDistance(at);
    return smoothstep(0.01, 0.07, fromLips) * within(fromLips - 0.26, 0.12) * smoothstep(0.72, 0.84, at.y);
}

// The middle of the face; light on its rim is what gives it its shape.
float shineZone(vec2 at) {
    return skinRegion(at) * within(faceDistance(at) + 0.2, 0.15);
}

// Lids have no visible pores.
float poreZone(vec2 at) {
    return skinRegion(at) * smoothstep(0.08, 0.25, eyeDistance(at));
}
