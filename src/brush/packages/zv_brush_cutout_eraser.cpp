/*
 * Configures the shared painted cut-out to erase: the stroke script is the plain one, and the
 * erases flag turns keeping into removing.
 */
#include "brush/cutout/cutout.h"

namespace zelvo::packages {

Package zv_brush_cutout_eraser() {
    return cutout::paintedCutoutPackage({
        .name = "zv_brush_cutout_eraser",
        .summary = "Cut-out that takes away what you paint; load it after another to trim that",
        .script = strokeScript<cutout::stroke_vek>({.logTag = "Stroke", .logsStart = false}),
        .erases = true,
    });
}

}  // namespace zelvo::packages
