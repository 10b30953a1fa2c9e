/*
 * Offers whole-face contouring with a strength per face, declaring its one-layer product in place
 * instead of in products.cpp.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupFacial() {
    using namespace makeup;
    return perFacePackage(
        "ZVMakeupFacial", "Shade and light that sculpt the whole face, face by face",
        {"ZVMakeupFacial", "How strong the contouring is", {{"mask_ovixv2+2994", looks::wholeFaceContour()}}});
}

}  // namespace zelvo::packages
