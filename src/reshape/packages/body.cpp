/*
 * Names the body package and passes SMALL_HEAD_ to the shared bodyPackage.
 */
#include "reshape/body.h"

namespace zelvo::packages {

Package body() {
    return bodyPackage("body", "Sliders for the shape of a standing body", "SMALL_HEAD_");
}

}  // namespace zelvo::packages
