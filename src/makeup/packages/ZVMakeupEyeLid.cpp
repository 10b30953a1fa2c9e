/*
 * Offers the lid-crease product, shared with eyelid_none, with a strength per face and gender set
 * to CheckOnly.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeLid() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeLid", "A double-lid crease above the eyes, face by face", products::lidCrease(),
                          {.gender = PerFaceDriver::Gender::CheckOnly});
}

}  // namespace zelvo::packages
