#pragma once

#include "core/face/face_records.h"
#include "reshape/warp_field.h"

namespace zelvo {

/// The ways in which a face can be reshaped. Each says what an amount above 0 does; below 0 it does the opposite.
enum class FaceItem {
    None,
    FaceThin,
    FaceNarrow,
    FaceSmall,
    FaceV,
    TempleFull,
    CheekboneNarrow,
    JawNarrow,
    ChinShort,
    ChinPointed,
    ForeheadLow,
    ForeheadTall,
    MidFaceLong,
    LowerFaceLong,
    CrownHigh,
    BrowsUp,
    BrowsApart,
    BrowsThick,
    BrowsLong,
    BrowsArched,
    BrowTailsUp,
    EyesLarge,
    EyesWide,
    EyesTall,
    EyesUp,
    EyesApart,
    PupilsLarge,
    InnerCornersOpen,
    OuterCornersUp,
    OuterCornersOut,
    LowerLidsDown,
    NoseSmall,
    NoseUp,
    NoseRootNarrow,
    NoseBridgeNarrow,
    NoseTipSmall,
    NoseWingsNarrow,
    MouthSmall,
    MouthWide,
    MouthUp,
    MouthCornersUp,
    UpperLipFull,
    LowerLipFull,
    LipBowDeep,
};

/// Left and right are the picture's.
enum class FaceSide { Both, Left, Right };

/// One face in the picture, ready to be reshaped.
class FaceWarp {
public:
    FaceWarp(const FaceBaseRecord& face, WarpField& field, FaceSide side = FaceSide::Both);

    /// An amount of 1 is as far as still looks like the person; twice that is the most that is done.
    void add(FaceItem item, double amount) const;

    /// One unit is about the distance between the eyes. Down is towards the chin.
    [[nodiscard]] const WarpFrame& frame() const { return frame_; }
    /// In input pixels.
    [[nodiscard]] glm::vec2 point(std::size_t landmark) const { return face_.points106[landmark] * pixels_; }

private:
    const FaceBaseRecord& face_;
    WarpField& field_;
    glm::vec2 pixels_;
    WarpFrame frame_{};
    std::optional<HalfPlane> side_;
};

}  // namespace zelvo
