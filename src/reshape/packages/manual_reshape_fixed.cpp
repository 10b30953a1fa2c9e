/*
 * Joins three centred sliders to the fixed-region scene, with Handlers standing between the
 * sliders and the feature.
 */
#include "reshape/manual_reshape.h"

namespace zelvo::packages {

Package manual_reshape_fixed() {
    using namespace manual_reshape;
    // The feature takes its path from Handlers, so both agree on it. The slider tags are spelled
    // out here and have to match sliderTags.
    return {
        .name = "ManualReshape",
        .summary = "Stretches, slims or expands the middle of the picture",
        .controls =
            {
                centredSlider("ManualReshape_Stretch", "Shortens or lengthens the middle band"),
                centredSlider("ManualReshape_Slim", "Widens or slims the middle"),
                centredSlider("ManualReshape_Expand", "Shrinks or enlarges the middle"),
            },
        .features = {feature<DistortionFeature>(std::string(Handlers::featurePath), buildFixedRegion)},
        .handlers = handlers<Handlers>(),
        .trial = {.copies = 8},
    };
}

}  // namespace zelvo::packages
