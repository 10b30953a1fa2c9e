/*
 * Uses the machinery for local points to show where they act: its one entry tints areas instead of
 * adjusting them.
 */
#include "adjust/local_points.h"
#include "adjust/shaders.h"

namespace zelvo::packages {

Package local_mask() {
    return localPointPackage({
        .name = "localMask",
        .summary = "Shows the area of local points as a red tint",
        .adjustments = {{"localMask", "shader", "Tints the area of each point whose mask flag is on", true}},
        .finalPass = shaders::localMask,
    });
}

}  // namespace zelvo::packages
