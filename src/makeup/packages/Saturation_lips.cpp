/*
 * Joins the shared lip saturation control to the key of the layer that it drives.
 */
#include "makeup/anchored_driver.h"

namespace zelvo::packages {

Package Saturation_lips() {
    using namespace makeup;
    return anchoredPackage("Saturation_lips", "Paler or richer lips, alike on all faces", "lips_keypoint_ovix+2998",
                           saturations::lips());
}

}  // namespace zelvo::packages
