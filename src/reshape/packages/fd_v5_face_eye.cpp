/*
 * Sets up the distortion driver with sliders for the outline, eyes and mouth, and a whole-face
 * slider that works both ways. Rows 11 and 20 carry only an amount and no tag.
 */
#include "reshape/distortion_driver.h"

namespace zelvo::packages {

Package fd_v5_face_eye() {
    // Gives a name to the flag that closes some rows. It does not follow from the ends: fd_jaw has
    // it with 0.12 and -0.18, while fd_eye_position goes without at 0.2 and -0.2.
    constexpr bool centred = true;
    // Rows with 0 as their first end go one way only, such as fd_vface, from 0 to -1.4.
    const DistortionSetup setup{
        .featurePath = "fd_v5/",
        .wholeFaceTag = "fd_face_thin",
        .wholeFaceSummary = "A fuller or slimmer face",
        .wholeFace = DistortionSetup::WholeFace::TwoSided,
        .items =
            {
                {1, 0.08, "fd_eye_distance", -0.18, 0.18, "Eyes closer together or further apart"},
                {4, 0, "fd_eye_position", 0.2, -0.2, "Lower or higher eyes"},
                {7, 0, "fd_mouse_position", 0.22, -0.22, "A lower or higher mouth"},
                {8, 0, "fd_mouse", 0.2, -0.2, "A larger or smaller mouth"},
                {9, 0, "fd_jaw", 0.12, -0.18, "A longer or shorter chin", centred},
                {10, 0, "fd_forehead", 0.2, -0.2, "A higher or lower hairline"},
                {11, -0.2},
                {12, 0, "fd_face_width", 0.2, -0.2, "A wider or narrower face", centred},
                {13, -0.01, "fd_small_face", 0, -0.07, "Makes the face smaller"},
                {14, 0, "fd_underjaw", 0.2, -0.2, "A wider or narrower jaw", centred},
                {15, 0, "fd_cheekbone", 0.2, -0.2, "Wider or narrower cheekbones", centred},
                {17, 0, "fd_inner_corner", 0.15, -0.15, "Closes or opens the eyes' inner corners"},
                {19, 0, "fd_pointy_chin", 0.2, -0.2, "A rounder or more pointed chin"},
                {20, -0.2},
                {22, 0, "fd_vface", 0, -1.4, "Tapers the jaw into a V"},
            },
    };
    return distortionPackage("fd_v5_face_eye", "The older sliders for the face's outline, eyes and mouth", setup);
}

}  // namespace zelvo::packages
