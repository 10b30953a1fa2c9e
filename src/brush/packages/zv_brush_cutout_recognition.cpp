/*
 * Configures the shared recognition cut-out with Paste::ByDraw, which with the texts is its whole
 * difference from the middleware package.
 */
#include "brush/cutout/recognition.h"

namespace zelvo::packages {

Package zv_brush_cutout_recognition() {
    return recognition::recognitionPackage("zv_brush_cutout_recognition",
                                           "Cut-out that keeps the areas which the app has recognised",
                                           recognition::stroke_vek::Paste::ByDraw);
}

}  // namespace zelvo::packages
