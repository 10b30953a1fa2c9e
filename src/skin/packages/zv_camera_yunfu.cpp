/*
 * Fills in the shared even-tone package with its own tag and a maleFactor of 0.5.
 */
#include "skin/even_tone_controller.h"

namespace zelvo::packages {

Package zv_camera_yunfu() {
    return evenTonePackage("zv_camera_yunfu", "Even skin tone for the camera, at half strength on male faces",
                           {.tag = "Internal_OriginalSkin", .maleFactor = 0.5});
}

}  // namespace zelvo::packages
