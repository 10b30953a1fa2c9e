/*
 * Makes six light regions into products for one plain driver, which sets all layers of a product
 * to the same intensity.
 */
#include "makeup/contour_regions.h"
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package Touchup_positive() {
    using namespace makeup;
    // The eyebrow has one layer and the other regions two. The default options have no gender set,
    // so men get the same light.
    return plainPackage("Touchup_positive", "Light on six parts of the face, alike on all faces",
                        {
                            lights::nose().asProduct({"mask_zvv2+2985", "mask_zvv2+2986"}),
                            lights::forehead().asProduct({"mask_zvv2+2987", "mask_zvv2+2988"}),
                            lights::cheek().asProduct({"mask_zvv2+2989", "mask_zvv2+2990"}),
                            lights::eyebrow().asProduct({"mask_zvv2+2991"}),
                            lights::jaw().asProduct({"mask_zvv2+2995", "mask_zvv2+2996"}),
                            lights::mouth().asProduct({"mask_zvv2+2997", "mask_zvv2+2998"}),
                        });
}

}  // namespace zelvo::packages
