/*
 * Offers the contact-lens product, shared with pupil_none, with a strength per face.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupPupil() {
    using namespace makeup;
    return perFacePackage("ZVMakeupPupil", "Grey-blue contact lenses, face by face", products::lenses());
}

}  // namespace zelvo::packages
