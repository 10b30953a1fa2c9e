/*
 * Asks for the one-sided face panel of the right side and routes it.
 */
#include "reshape/face_panel.h"

namespace zelvo::packages {

Package fd_right() {
    return routerPackage("fd_right", "The face-shape sliders for the side that is right in the picture",
                         oneSidedFacePanel(FaceSide::Right));
}

}  // namespace zelvo::packages
