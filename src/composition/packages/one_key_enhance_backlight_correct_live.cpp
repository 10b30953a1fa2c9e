/*
 * Builds the live back-light package from the shared automatic one, so it differs only in name and
 * summary.
 */
#include "composition_effects/back_light.h"

namespace zelvo::packages {

Package one_key_enhance_backlight_correct_live() {
    return backlight::automaticPackage(
        "one_key_enhance_backlight_correct_live",
        "Opens a back-lit subject in a video, by a strength that is measured once and then holds");
}

}  // namespace zelvo::packages
