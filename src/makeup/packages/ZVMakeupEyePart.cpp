/*
 * Offers the two-layer eye shadow product, shared with eye_part_none, per face, with gender as a
 * Factor.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyePart() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyePart", "Eye shadow with a little shimmer, face by face", products::eyeShadow(),
                          {.gender = PerFaceDriver::Gender::Factor});
}

}  // namespace zelvo::packages
