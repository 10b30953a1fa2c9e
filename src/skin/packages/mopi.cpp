/*
 * Describes a package that runs SmoothV10 without the mouth retouch: with Absent there is no
 * "Perioral_ALL" slider, and the script ignores a control of that tag.
 */
#include "skin/skin_passes.h"
#include "skin/smooth_v10.h"

namespace zelvo::packages {

Package mopi() {
    constexpr auto perioral = SmoothV10::Perioral::Absent;
    return {
        .name = "mopi",
        .summary = "Skin smoothing, with removal of eye pouches and the folds beside the nose",
        .controls = smoothingControls(perioral),
        .analysis = onFaceSkin(),
        .features = {smoothingFeature("SmoothV10/", perioral)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
