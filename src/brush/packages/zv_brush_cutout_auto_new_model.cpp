/*
 * Configures the shared painted cut-out as zv_brush_cutout_auto does, with the same script type
 * and matting method; only the script's last argument differs, besides the texts.
 */
#include "brush/cutout/auto_stroke.h"

namespace zelvo::packages {

Package zv_brush_cutout_auto_new_model() {
    return cutout::paintedCutoutPackage({
        .name = "zv_brush_cutout_auto_new_model",
        .summary = "The same as zv_brush_cutout_auto, with a slower model that sees finer shapes",
        .script = strokeScript<auto_cutout::stroke_vek>({.logTag = "AutoCutoutStroke"}, "rq_interactive_matting"),
        .mattingMethod = "interactive_matting",
    });
}

}  // namespace zelvo::packages
