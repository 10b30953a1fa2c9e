// A guide steers the skin blurs. Red is how much a place is skin. Green holds the size of the face there, as the
// distance between its eyes over the picture's shorter side; where that is 0 the blurs do no work. Blue is how well the
// place shows the skin's true tone.

vec4 skinGuide(float skin, float faceUnit, float trueTone) {
    return vec4(skin, sqrt(faceUnit), trueTone, 1.0);
}

float faceUnitOf(vec4 guide) {
    return guide.g * guide.g;
}

// In pixels of the target.
float faceUnitPixels(vec4 guide) {
    return faceUnitOf(guide) * min(targetSize.x, targetSize.y);
}
