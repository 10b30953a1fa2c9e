/*
 * Asks for the one-sided face panel of the left side and routes it.
 */
#include "reshape/face_panel.h"

namespace zelvo::packages {

Package fd_left() {
    return routerPackage("fd_left", "The face-shape sliders for the side that is left in the picture",
                         oneSidedFacePanel(FaceSide::Left));
}

}  // namespace zelvo::packages
