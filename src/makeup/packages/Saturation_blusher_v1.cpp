/*
 * Joins the shared cheek saturation control to an entity name for the seek-mode script.
 */
#include "makeup/seek_mode_script.h"

namespace zelvo::packages {

Package Saturation_blusher_v1() {
    using namespace makeup;
    return seekModePackage("Saturation_blusher_v1", "Paler or richer cheeks, face by face",
                           {{{"mask_ovixv22980_entity", saturations::blusher()}}});
}

}  // namespace zelvo::packages
