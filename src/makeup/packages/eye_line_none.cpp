/*
 * Offers the eyeliner product, shared with ZVMakeupEyeLine, at one strength for all faces, with
 * the eye gender set.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eye_line_none() {
    using namespace makeup;
    return plainPackage("eye_line_none", "Winged eyeliner, alike on all faces", {products::liner()},
                        {.genderSet = eyeGenderSet()});
}

}  // namespace zelvo::packages
