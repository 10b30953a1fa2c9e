/*
 * Joins the shared lip saturation control to an entity name for the seek-mode script.
 */
#include "makeup/seek_mode_script.h"

namespace zelvo::packages {

Package Saturation_lips_v1() {
    using namespace makeup;
    return seekModePackage("Saturation_lips_v1", "Paler or richer lips, face by face",
                           {{{"lips_keypoint_ovix2998_entity", saturations::lips()}}});
}

}  // namespace zelvo::packages
