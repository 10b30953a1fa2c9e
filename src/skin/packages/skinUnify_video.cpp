/*
 * Fills in the shared even-tone package with a name, summary and tag.
 */
#include "skin/even_tone_controller.h"

namespace zelvo::packages {

Package skinUnify_video() {
    return evenTonePackage("skinUnify_video", "Even skin tone for pictures and videos", {.tag = "Skin_Unified"});
}

}  // namespace zelvo::packages
