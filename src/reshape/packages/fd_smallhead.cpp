/*
 * Reuses bodyPackage, with face_little_head as the tag for the head.
 */
#include "reshape/body.h"

namespace zelvo::packages {

Package fd_smallhead() {
    return bodyPackage("fd_smallhead", "The face panel's small-head slider, with the body sliders", "face_little_head");
}

}  // namespace zelvo::packages
