/*
 * Offers the eyeliner product, shared with eye_line_none, per face and with gender set to
 * CheckOnly.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeLine() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeLine", "Winged eyeliner, face by face", products::liner(),
                          {.gender = PerFaceDriver::Gender::CheckOnly});
}

}  // namespace zelvo::packages
