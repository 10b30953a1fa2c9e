/*
 * Makes one seek-mode layer out of each of six shade regions, under the entity names that the
 * script is given.
 */
#include "makeup/contour_regions.h"

namespace zelvo::packages {

Package Touchup_negative_v1() {
    using namespace makeup;
    // Names do not stand for the same part in every package: mask_ovixv22987_entity is the cheek
    // here but the forehead in Touchup_positive_v1.
    return seekModePackage("Touchup_negative_v1", "Shade on six parts of the face, face by face",
                           {.layers =
                                {
                                    shades::nose().asLayer("mask_ovixv22985_entity"),
                                    shades::forehead().asLayer("mask_ovixv22986_entity"),
                                    shades::cheek().asLayer("mask_ovixv22987_entity"),
                                    shades::eyebrow().asLayer("mask_ovixv22988_entity"),
                                    shades::jaw().asLayer("mask_ovixv22989_entity"),
                                    shades::mouth().asLayer("mask_ovixv22990_entity"),
                                },
                            .withoutValue = 0.0,
                            .bindsStructure = true});
}

}  // namespace zelvo::packages
