/*
 * Makes one seek-mode layer out of each of six light regions, where the plain package gives most
 * of them two.
 */
#include "makeup/contour_regions.h"

namespace zelvo::packages {

Package Touchup_positive_v1() {
    using namespace makeup;
    // The number in each name is that of the region's first key in Touchup_positive, which is why
    // the numbers skip, as from 2985 to 2987.
    return seekModePackage("Touchup_positive_v1", "Light on six parts of the face, face by face",
                           {.layers =
                                {
                                    lights::nose().asLayer("mask_ovixv22985_entity"),
                                    lights::forehead().asLayer("mask_ovixv22987_entity"),
                                    lights::cheek().asLayer("mask_ovixv22989_entity"),
                                    lights::eyebrow().asLayer("mask_ovixv22991_entity"),
                                    lights::jaw().asLayer("mask_ovixv22995_entity"),
                                    lights::mouth().asLayer("mask_ovixv22997_entity"),
                                },
                            .withoutValue = 0.0});
}

}  // namespace zelvo::packages
