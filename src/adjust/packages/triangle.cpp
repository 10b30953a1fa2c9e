/*
 * Describes a triangular mask for shapePackage, with a boundary scale that is larger in height
 * (2.25) than in width (2.0).
 */
#include "adjust/shaders.h"
#include "adjust/shape_mask.h"

namespace zelvo::packages {

Package triangle() {
    return shapePackage({.name = "triangle",
                         .shader = shaders::shapeTriangle,
                         .entity = "Mask",
                         .boundaryScale = {2.0, 2.25},
                         .turn = -1,
                         .featherFactor = 0.5});
}

}  // namespace zelvo::packages
