/*
 * Configures the shared painted cut-out with the plain stroke script, without erasing or a matting
 * method.
 */
#include "brush/cutout/cutout.h"

namespace zelvo::packages {

Package zv_brush_cutout() {
    return cutout::paintedCutoutPackage({
        .name = "zv_brush_cutout",
        .summary = "Cut-out that keeps what you paint",
        .script = strokeScript<cutout::stroke_vek>({.logTag = "CutoutStroke"}),
    });
}

}  // namespace zelvo::packages
