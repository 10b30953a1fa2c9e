/*
 * Joins the shared cheek saturation control to the key of the layer that it drives.
 */
#include "makeup/anchored_driver.h"

namespace zelvo::packages {

Package Saturation_blusher() {
    using namespace makeup;
    return anchoredPackage("Saturation_blusher", "Paler or richer cheeks, alike on all faces", "mask_ovixv2+2980",
                           saturations::blusher());
}

}  // namespace zelvo::packages
