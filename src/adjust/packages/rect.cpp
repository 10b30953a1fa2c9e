/*
 * Describes a rectangular mask with round corners and lets shapePackage build the package.
 */
#include "adjust/shaders.h"
#include "adjust/shape_mask.h"

namespace zelvo::packages {

Package rect() {
    return shapePackage(
        {.name = "rect", .shader = shaders::shapeRect, .entity = "Picture", .featherFactor = 6, .roundCorners = true});
}

}  // namespace zelvo::packages
