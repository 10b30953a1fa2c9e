/*
 * Offers the contact-lens product, shared with ZVMakeupPupil, at one strength for all faces.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package pupil_none() {
    using namespace makeup;
    return plainPackage("pupil_none", "Grey-blue contact lenses, alike on all faces", {products::lenses()});
}

}  // namespace zelvo::packages
