/*
 * Offers the lid-crease product, shared with ZVMakeupEyeLid, at one strength for all faces, with
 * the eye gender set.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eyelid_none() {
    using namespace makeup;
    return plainPackage("eyelid_none", "A double-lid crease above the eyes, alike on all faces",
                        {products::lidCrease()}, {.genderSet = eyeGenderSet()});
}

}  // namespace zelvo::packages
