/*
 * Joins the shared eye makeup saturation control to an entity name for the seek-mode script.
 */
#include "makeup/seek_mode_script.h"

namespace zelvo::packages {

Package Saturation_eyePart_v1() {
    using namespace makeup;
    return seekModePackage("Saturation_eyePart_v1", "Paler or richer eye makeup, face by face",
                           {{{"eye_part_ovix2988_entity", saturations::eyePart()}}});
}

}  // namespace zelvo::packages
