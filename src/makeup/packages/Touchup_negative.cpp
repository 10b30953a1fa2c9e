/*
 * Makes one product with a single layer out of each of six shade regions and gives them all to one
 * plain driver.
 */
#include "makeup/contour_regions.h"
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package Touchup_negative() {
    using namespace makeup;
    // The default options have an empty gender set, so gender information changes nothing here.
    return plainPackage("Touchup_negative", "Shade on six parts of the face, alike on all faces",
                        {
                            shades::nose().asProduct({"mask_zvv2+2985"}),
                            shades::forehead().asProduct({"mask_zvv2+2986"}),
                            shades::cheek().asProduct({"mask_zvv2+2987"}),
                            shades::eyebrow().asProduct({"mask_zvv2+2988"}),
                            shades::jaw().asProduct({"mask_zvv2+2989"}),
                            shades::mouth().asProduct({"mask_zvv2+2990"}),
                        });
}

}  // namespace zelvo::packages
