/*
 * Configures the shared recognition cut-out with Paste::ByMaterial, where
 * zv_brush_cutout_recognition uses Paste::ByDraw; name and summary differ too.
 */
#include "brush/cutout/recognition.h"

namespace zelvo::packages {

Package zv_middleware_brush_cutout_recognition() {
    return recognition::recognitionPackage(
        "zv_middleware_brush_cutout_recognition",
        "The same as zv_brush_cutout_recognition, under the name that the middleware loads",
        recognition::stroke_vek::Paste::ByMaterial);
}

}  // namespace zelvo::packages
