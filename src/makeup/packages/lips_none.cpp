/*
 * Offers the lipstick product at one strength for all faces, with its own gender set and a
 * male_factor of 0.1.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package lips_none() {
    using namespace makeup;
    return plainPackage(
        "lips_none", "Lipstick, alike on all faces", {products::lipstick()},
        {.genderSet = {"lips_keypoint_ovix+2993"}, .male_factor = 0.1, .complaint = Complaint::Warning});
}

}  // namespace zelvo::packages
