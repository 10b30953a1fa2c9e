/*
 * Configures the shared painted cut-out with the automatic stroke script and a matting method,
 * which widen a rough stroke to an object.
 */
#include "brush/cutout/auto_stroke.h"

namespace zelvo::packages {

Package zv_brush_cutout_auto() {
    return cutout::paintedCutoutPackage({
        .name = "zv_brush_cutout_auto",
        .summary = "Cut-out that keeps the whole object under a rough stroke",
        .script = strokeScript<auto_cutout::stroke_vek>({.logTag = "AutoCutoutStroke"}, ""),
        .mattingMethod = "interactive_matting",
    });
}

}  // namespace zelvo::packages
