/*
 * Describes a star-shaped mask by its shader, boundary scale, turn and feather factor, and lets
 * shapePackage build the package.
 */
#include "adjust/shaders.h"
#include "adjust/shape_mask.h"

namespace zelvo::packages {

Package star() {
    return shapePackage({.name = "star",
                         .shader = shaders::shapeStar,
                         .entity = "Mask",
                         .boundaryScale = {1.77, 1.77},
                         .turn = -1,
                         .featherFactor = 0.5});
}

}  // namespace zelvo::packages
