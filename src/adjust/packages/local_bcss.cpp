/*
 * Hands localPointPackage a table of four point adjustments, each with a control name and an alpha
 * key of its own, and one final shader for them all. It also sets `structure`, which localLTT and
 * localMask leave at its default.
 */
#include "adjust/local_points.h"
#include "adjust/shaders.h"

namespace zelvo::packages {

Package local_bcss() {
    return localPointPackage({
        .name = "localBCSS",
        .summary = "Brightness, contrast, saturation and structure around points",
        .adjustments =
            {
                {"localBrightness", "brightness_alpha", "Darkens or brightens around points"},
                {"localContrast", "contrast_alpha", "Less or more contrast around points"},
                {"localSaturation", "saturation_alpha", "Less or more colour around points"},
                {"localStructure", "structure_alpha", "Less or more local contrast around points"},
            },
        .finalPass = shaders::localBcss,
        .structure = true,
    });
}

}  // namespace zelvo::packages
