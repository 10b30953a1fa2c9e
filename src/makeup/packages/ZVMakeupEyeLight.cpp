/*
 * Offers the catchlight product, shared with eyelight_none, with a strength per face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupEyeLight() {
    using namespace makeup;
    return perFacePackage("ZVMakeupEyeLight", "Catchlights in the eyes, face by face", products::catchlights());
}

}  // namespace zelvo::packages
