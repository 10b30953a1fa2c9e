/*
 * Defines the products that the per-face and the all-faces packages share, so that both kinds show
 * the same looks under the same slider tags. Each function returns a fresh Product that joins a
 * tag and summary to one or two keyed layers.
 */
#include "makeup/products.h"

namespace zelvo::makeup::products {
namespace {

constexpr bool coloured = true;
// With this gain a value of 0.5 becomes 0.7, while 0.8 would become 1.12 and is held at 1. The
// slider therefore has no further effect above about 0.71.
constexpr double pupilGain = 1.4;

}  // namespace

Product blusher() {
    return {"ZVMakeupBlusher", "How much blusher is on the cheeks", {{"mask_ovixv2+2995", looks::blusher(), coloured}}};
}

Product brows() {
    return {"ZVMakeupEyeBrow", "How fully the brows are filled in", {{"brow_ovix+2996", looks::brows(), coloured}}};
}

Product catchlights() {
    return {"ZVMakeupEyelight",
            "How bright the sparkle in the eyes is",
            {{"pupil_ovix+2994", looks::catchlights()}},
            pupilGain};
}

Product eyeShadow() {
    // One slider drives both layers, so the shimmer rises and falls with the shadow.
    return {"ZVMakeupEyePart",
            "How deep the eye shadow is",
            {{"eye_part_ovix+2991", looks::eyeShadow()}, {"eye_part_ovix+2992", looks::eyeShimmer()}}};
}

Product lashes() {
    return {"ZVMakeupEyeLash", "How long and dark the lashes are", {{"eye_part_ovix+2985", looks::lashes(), coloured}}};
}

Product lenses() {
    return {"ZVMakeupPupil", "How much the lenses colour the eyes", {{"pupil_ovix+2993", looks::lenses()}}, pupilGain};
}

Product lidCrease() {
    return {"ZVMakeupEyeLid", "How clearly the crease of the lids shows", {{"eye_part_ovix+2989", looks::lidCrease()}}};
}

Product liner() {
    return {"ZVMakeupEyeLine", "How strong the eyeliner is", {{"eye_part_ovix+2990", looks::liner(), coloured}}};
}

Product lipstick() {
    return {
        "ZVMakeupLips", "How fully the lipstick covers", {{"lips_keypoint_ovix+2996", looks::lipstick(), coloured}}};
}

Product underEyes() {
    // Line and glow share one slider, and neither can be set alone.
    return {"ZVMakeupEyeMazing",
            "How full the smile under the eyes looks",
            {{"eye_part_ovix+2987", looks::underEyeLine()}, {"eye_part_ovix+2988", looks::underEyeGlow()}}};
}

}  // namespace zelvo::makeup::products
