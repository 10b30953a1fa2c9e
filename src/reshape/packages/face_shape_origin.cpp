/*
 * Fills a DistortionSetup with fixed amounts for one whole-face slider and has distortionPackage
 * build the rest.
 */
#include "reshape/distortion_driver.h"

namespace zelvo::packages {

Package face_shape_origin() {
    // The rows name no tags of their own. Their first number is written out because it is not the
    // place in the list: 4 is left out, so 5 is the fourth row.
    const DistortionSetup setup{
        .featurePath = "v5/",
        .wholeFaceTag = "original_face",
        .wholeFaceSummary = "Strength of the reshaping",
        .wholeFace = DistortionSetup::WholeFace::Natural,
        .items = {{1, 0.102},
                  {2, -0.039},
                  {3, 0.049},
                  {5, -0.032},
                  {6, 0.032},
                  {7, -0.098},
                  {8, -0.07},
                  {10, -0.2},
                  {11, -0.2},
                  {12, -0.112},
                  {13, -0.042},
                  {14, 0.042},
                  {15, -0.053},
                  {19, -0.018},
                  {22, -0.07}},
    };
    return distortionPackage("face_shape_origin", "One slider that gently refines the whole face", setup);
}

}  // namespace zelvo::packages
