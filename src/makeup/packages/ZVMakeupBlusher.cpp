/*
 * Offers the blusher product, which blusher_none also uses, with a strength per face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupBlusher() {
    using namespace makeup;
    return perFacePackage("ZVMakeupBlusher", "Blusher on the cheeks, face by face", products::blusher());
}

}  // namespace zelvo::packages
