/*
 * Joins the shared eye makeup saturation control to the key of the layer that it drives.
 */
#include "makeup/anchored_driver.h"

namespace zelvo::packages {

Package Saturation_eyePart() {
    using namespace makeup;
    return anchoredPackage("Saturation_eyePart", "Paler or richer eye makeup, alike on all faces", "eye_part_ovix+2988",
                           saturations::eyePart());
}

}  // namespace zelvo::packages
