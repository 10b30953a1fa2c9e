/*
 * Offers the blusher product, shared with ZVMakeupBlusher, at one strength for all faces.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package blusher_none() {
    using namespace makeup;
    return plainPackage("blusher_none", "Blusher on the cheeks, alike on all faces", {products::blusher()});
}

}  // namespace zelvo::packages
