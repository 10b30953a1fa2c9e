/*
 * Offers the eye shadow product, shared with ZVMakeupEyePart, at one strength for all faces, with
 * the eye gender set.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eye_part_none() {
    using namespace makeup;
    return plainPackage("eye_part_none", "Eye shadow with a little shimmer, alike on all faces",
                        {products::eyeShadow()}, {.genderSet = eyeGenderSet()});
}

}  // namespace zelvo::packages
