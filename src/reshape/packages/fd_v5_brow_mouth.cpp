/*
 * Sets up the distortion driver for brows and mouth, with a one-sided whole-face slider beside the
 * rows. Three rows have a description, those for the mouth's position, its size and the brows; the
 * rows tagged Internal_ have none.
 */
#include "reshape/distortion_driver.h"

namespace zelvo::packages {

Package fd_v5_brow_mouth() {
    // The two ends of a row need not ascend: fd_mouse_position runs from 0.22 to -0.22, while
    // fd_brow_position runs from -1 to 1. The initial percentages are 24, as many as the highest
    // row number, but there are only 21 rows, as 3, 18 and 21 are left out.
    const DistortionSetup setup{
        .featurePath = "fd_brow_position/",
        .wholeFaceTag = "fd_intensity",
        .wholeFaceSummary = "Slims the cheeks and temples, keeping the jaw",
        .wholeFace = DistortionSetup::WholeFace::OneSided,
        .items =
            {
                {1, 0.08, "Internal_Eye_Spacing"},
                {2, 0, "Internal_Deform_Eye"},
                {4, 0, "Internal_Deform_MoveEye"},
                {5, 0, "Internal_Deform_Nose"},
                {6, 0, "Internal_Deform_MovNose"},
                {7, 0, "fd_mouse_position", 0.22, -0.22, "A lower or higher mouth"},
                {8, 0, "fd_mouse", 0.2, -0.2, "A larger or smaller mouth"},
                {9, 0, "Internal_Deform_Chin", 0, 0, "", true},
                {10, 0, "Internal_Deform_Forehead"},
                {11, -0.2},
                {12, 0, "Internal_Deform_CutFace"},
                {13, -0.01, "Internal_Deform_SmallFace"},
                {14, 0, "Internal_Deform_Zoom_Jawbone"},
                {15, 0, "Internal_Deform_Zoom_Cheekbone"},
                {16, 0, "Internal_Deform_MouthCorner"},
                {17, 0, "Internal_Deform_CornerEye"},
                {19, 0, "Internal_Deform_ChinSharp"},
                {20, -0.2},
                {22, 1, "Internal_Deform_VFace"},
                {23, 0, "", -1, 1},
                {24, 0, "fd_brow_position", -1, 1, "Lower or higher brows"},
            },
        .organParamPercentageInit = {0.5, 0, 0, 0.5, 0, 0.5, 0.5, 0.5, 0.4117647, 0.5, 0, 0,
                                     0,   0, 0, 0,   0, 0,   0.5, 0,   0,         0,   0, 0.5},
    };
    return distortionPackage("fd_v5_brow_mouth", "The older sliders for the brows and the mouth", setup);
}

}  // namespace zelvo::packages
