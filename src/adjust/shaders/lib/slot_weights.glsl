// How much of each of the eight slots of the selective adjustment a pixel gets, from the selections of the mask passes.

uniform sampler2D selection1234;
uniform sampler2D selection5678;
uniform float localMaskIntensityVector[8];
uniform float localMaskGivenVector[8];

float slotStrength(int slot) {
    return localMaskGivenVector[slot] > 0.5 ? clamp(localMaskIntensityVector[slot], 0.0, 1.0) : 1.0;
}

struct SlotWeights {
    vec4 first;   // Slots 0 to 3.
    vec4 second;  // Slots 4 to 7.
};

SlotWeights slotWeights() {
    vec4 first = vec4(slotStrength(0), slotStrength(1), slotStrength(2), slotStrength(3));
    vec4 second = vec4(slotStrength(4), slotStrength(5), slotStrength(6), slotStrength(7));
    return SlotWeights(texture(selection1234, uv) * first, texture(selection5678, uv) * second);
}

float weightOf(SlotWeights weights, int slot) {
    return slot < 4 ? weights.first[slot] : weights.second[slot - 4];
}

// One adjustment of every slot, as it applies here.
float weightedAmount(float amounts[8], SlotWeights weights) {
    return dot(weights.first, vec4(amounts[0], amounts[1], amounts[2], amounts[3])) +
           dot(weights.second, vec4(amounts[4], amounts[5], amounts[6], amounts[7]));
}
