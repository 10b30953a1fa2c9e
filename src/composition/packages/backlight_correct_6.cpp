/*
 * Builds the backlight_correct_6 package by handing its name and summary to the shared automatic
 * back-light package.
 */
#include "composition_effects/back_light.h"

namespace zelvo::packages {

Package backlight_correct_6() {
    return backlight::automaticPackage("backlight_correct_6", "Opens a back-lit subject as far as the picture needs");
}

}  // namespace zelvo::packages
