/*
 * Offers the catchlight product, shared with ZVMakeupEyeLight, at one strength for all faces.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package eyelight_none() {
    using namespace makeup;
    return plainPackage("eyelight_none", "Catchlights in the eyes, alike on all faces", {products::catchlights()});
}

}  // namespace zelvo::packages
