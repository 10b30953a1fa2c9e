/*
 * Offers the brow product, shared with eyebrow_none, with a strength per face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeBrow() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeBrow", "Brow pencil, face by face", products::brows());
}

}  // namespace zelvo::packages
