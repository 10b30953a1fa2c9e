/*
 * Offers the lash product, shared with eyelash_none, with a strength per face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeLash() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeLash", "Longer, darker lashes, face by face", products::lashes());
}

}  // namespace zelvo::packages
