/*
 * Stacks thirteen makeup looks, from lashes to lip gloss, under a single slider, and offers them
 * as a package with a strength for each face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupAll() {
    using namespace makeup;
    const std::vector<KeyedLayer> layers{
        {"eye_part_ovix+2985", looks::lashes()},        {"brow_ovix+2986", looks::brows()},
        {"eye_part_ovix+2987", looks::underEyeLine()},  {"eye_part_ovix+2988", looks::underEyeGlow()},
        {"eye_part_ovix+2989", looks::lidCrease()},     {"eye_part_ovix+2990", looks::liner()},
        {"eye_part_ovix+2991", looks::eyeShadow()},     {"eye_part_ovix+2992", looks::eyeShimmer()},
        {"pupil_ovix+2993", looks::lenses()},           {"mask_ovixv2+2994", looks::wholeFaceContour()},
        {"mask_ovixv2+2995", looks::blusher()},         {"lips_keypoint_ovix+2996", looks::lipstick()},
        {"lips_keypoint_ovix+2997", looks::lipGloss()},
    };
    // The product built here names no gain, so a slider value of 0.5 reaches the lenses as 0.5,
    // whereas products::lenses() would make it 0.7.
    Package package = perFacePackage("ZVMakeupAll", "A complete look for eyes, brows, cheeks and lips, face by face",
                                     {"ZVMakeupAll", "How strong the whole look is", layers});
    package.trial.copies = 4;
    return package;
}

}  // namespace zelvo::packages
