/*
 * Offers the under-eye product, shared with ZVMakeupEyeMazing, at one strength for all faces, with
 * the eye gender set.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eye_lying_none() {
    using namespace makeup;
    return plainPackage("eye_lying_none", "A soft, smiling fullness under the eyes, alike on all faces",
                        {products::underEyes()}, {.genderSet = eyeGenderSet()});
}

}  // namespace zelvo::packages
