/*
 * Makes an eye brightening control on the spot and hands it to the seek-mode script.
 */
#include "makeup/seek_mode_script.h"

namespace zelvo::packages {

Package Saturation_eyeBright_v1() {
    using namespace makeup;
    // The look's neutral is 0, so intensityOf returns the slider's value unchanged.
    const LayerControl eyes{slider("Saturation_eyeBright", "How bright and clear the eyes are"), looks::brightEyes()};
    return seekModePackage("Saturation_eyeBright_v1", "Brighter, clearer eyes, face by face",
                           {{{"mask_ovixv22985_entity", eyes}}});
}

}  // namespace zelvo::packages
