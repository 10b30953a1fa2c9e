/*
 * Fills in the circle's shader, entity name and feather factor for shapePackage.
 */
#include "adjust/shaders.h"
#include "adjust/shape_mask.h"

namespace zelvo::packages {

Package circle() {
    return shapePackage({.name = "circle", .shader = shaders::shapeCircle, .entity = "Picture", .featherFactor = 15});
}

}  // namespace zelvo::packages
