/*
 * Describes a package that runs the SmoothV10 script with its mouth retouch present; one constant
 * feeds both the sliders and the feature, so the two cannot disagree.
 */
#include "skin/skin_passes.h"
#include "skin/smooth_v10.h"

namespace zelvo::packages {

Package camera_preview_heikoufa() {
    constexpr auto perioral = SmoothV10::Perioral::Present;
    return {
        .name = "camera_preview_heikoufa",
        .summary = "Skin smoothing for the camera, which also lightens the shade around the mouth",
        .controls = smoothingControls(perioral),
        .analysis = onFaceSkin(),
        .features = {smoothingFeature("SmoothV10/", perioral)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
