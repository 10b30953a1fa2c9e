/*
 * Offers the brow product, shared with ZVMakeupEyeBrow, at one strength for all faces.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eyebrow_none() {
    using namespace makeup;
    return plainPackage("eyebrow_none", "Brow pencil, alike on all faces", {products::brows()});
}

}  // namespace zelvo::packages
