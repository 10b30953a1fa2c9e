/*
 * Hands the complete list of face panel items to the reshape router.
 */
#include "reshape/face_panel.h"

namespace zelvo::packages {

Package fd_v6_all() {
    return routerPackage("fd_v6_all", "36 sliders for the shape of the face, brows, eyes, nose and mouth",
                         {facePanelItems()});
}

}  // namespace zelvo::packages
