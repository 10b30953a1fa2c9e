/*
 * Offers the two-layer under-eye product, shared with eye_lying_none, per face and with gender set
 * to CheckOnly.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeMazing() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeMazing", "A soft, smiling fullness under the eyes, face by face",
                          products::underEyes(), {.gender = PerFaceDriver::Gender::CheckOnly});
}

}  // namespace zelvo::packages
