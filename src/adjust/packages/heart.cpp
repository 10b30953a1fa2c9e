/*
 * Describes a heart-shaped mask as a handful of values and leaves the building of the package to
 * shapePackage.
 */
#include "adjust/shaders.h"
#include "adjust/shape_mask.h"

namespace zelvo::packages {

Package heart() {
    return shapePackage({.name = "heart",
                         .shader = shaders::shapeHeart,
                         .entity = "Mask",
                         .boundaryScale = {1.7, 1.7},
                         .turn = -1,
                         .featherFactor = 0.5});
}

}  // namespace zelvo::packages
