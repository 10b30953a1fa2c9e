/*
 * Offers the lash product, shared with ZVMakeupEyeLash, at one strength for all faces.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eyelash_none() {
    using namespace makeup;
    return plainPackage("eyelash_none", "Longer, darker lashes, alike on all faces", {products::lashes()});
}

}  // namespace zelvo::packages
